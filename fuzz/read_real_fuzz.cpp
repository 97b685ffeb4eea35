// Fuzz target: reading a real from a field's text.
//
// Input: the first byte chooses the decimal separator (byte % 3: 0 ".", 1 ",",
// 2 "٫" U+066B, two bytes) and the floating-point flags set before the reading
// (byte / 3, five bits); the remaining bytes are the field's text, whatever
// they are.
//
// Invariants:
// - ReadReal returns a value or throws ConversionError; nothing else escapes.
// - The error's message is exactly "'<text>' n'est pas une valeur en virgule
//   flottante correcte", the text quoted whole; in English "'<text>' is not
//   a valid floating point value", the quoted place the text's, whatever
//   markers it holds.
// - It reads exactly the texts that the grammar accepts, except those whose
//   value lies beyond the extended range; a value below 10^4932 always reads,
//   one from 10^4933 never does.
// - A value read is finite, carries the text's sign, is zero when every digit
//   is, and is zero below 10^-4951; with at most 19 significant digits and a
//   power of ten up to 10^27 in size it is the nearest extended, computed here
//   with one extended multiplication or division.
// - Its two roads agree: the general one reads the significant digits in one
//   piece as ReadReal read them around the separator; the fast one, for a
//   significand that fits 64 bits and a scale up to 27, reads the same bits
//   and leaves the flags as they were.
// - The reading leaves errno and the floating-point flags as they were.
// - The format of the value read is the reference format, reads back without
//   error, and formats again to the same text; the value read back lies within
//   the 15-digit rounding of the first.
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "calc/errors.h"
#include "calc/floating_point.h"
#include "calc/number_text.h"
#include "calc/number_text_paths.h"
#include "fuzz_support.h"
#include "real_text.h"

using namespace cintrelle;
using namespace cintrelle::fuzz;

namespace {

constexpr int kFlags[] = {FE_INEXACT, FE_UNDERFLOW, FE_OVERFLOW, FE_DIVBYZERO, FE_INVALID};

// 10^k for 0 <= k <= 27: exact in extended (5^27 < 2^64).
long double PowerOfTen(std::int64_t k) {
  long double p = 1;
  for (std::int64_t i = 0; i < k; ++i) p *= 10;
  return p;
}

std::optional<long double> Read(const std::string& text, const NumberFormat& format, int flags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(flags);
  errno = 4242;
  std::optional<long double> value;
  try {
    value = ReadReal(text, format);
  } catch (const ConversionError& e) {
    REQUIRE(e.Message() == RealErrorMessage(text), "the real conversion error names the text",
            Quoted(e.Message()));
    const texts::FilledText english = e.MessageIn(texts::Language::kEnglish);
    REQUIRE(english.text == "'" + text + "' is not a valid floating point value" &&
                english.argument_begin == 1 && english.argument_length == text.size(),
            "the English conversion error quotes the text in its place", Quoted(english.text));
  } catch (const std::exception& e) {
    Fail("ReadReal throws only ConversionError", e.what());
  } catch (...) {
    Fail("ReadReal throws only ConversionError");
  }
  REQUIRE(errno == 4242, "ReadReal leaves errno as it was", Quoted(text));
  REQUIRE(std::fetestexcept(FE_ALL_EXCEPT) == flags, "ReadReal leaves the flags as they were",
          Quoted(text));
  std::feclearexcept(FE_ALL_EXCEPT);
  return value;
}

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The reading's two roads (number_text_paths.h). The general one, given the
// text's significant digits in one piece, reads what ReadReal read from them
// in two, around the separator. Wherever the fast one applies (a significand
// that fits 64 bits, a scale up to 27) it gives the same bits and leaves the
// flags as they were.
void CheckRoads(const RealSyntax& syntax, long double magnitude, int flags,
                const std::string& context) {
  if (syntax.power < -4960 || syntax.power > 4940) return;  // refused or zero before any road
  const long double general = number_text::DigitsToExtended(syntax.significant, "", syntax.scale);
  REQUIRE(SameBits(general, magnitude), "the general road reads the digits in one piece alike",
          context);
  const std::size_t size = syntax.significant.size();
  if (size > 20 || (size == 20 && syntax.significant > "18446744073709551615")) return;
  if (syntax.scale < -27 || syntax.scale > 27) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(flags);
  const std::optional<long double> fast = number_text::ShortDecimalToExtended(
      std::stoull(syntax.significant), static_cast<int>(syntax.scale));
  REQUIRE(std::fetestexcept(FE_ALL_EXCEPT) == flags, "the fast road leaves the flags as they were",
          context);
  std::feclearexcept(FE_ALL_EXCEPT);
  REQUIRE(fast.has_value(), "the fast road takes every 64-bit significand and scale up to 27",
          context);
  REQUIRE(SameBits(*fast, general), "the fast and general roads read alike", context);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiseFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string separator(kSeparators[data[0] % 3]);
  int flags = 0;
  for (int k = 0; k < 5; ++k) {
    if ((data[0] / 3) & (1 << k)) flags |= kFlags[k];
  }
  const NumberFormat format = NumberFormat::WithSeparator(separator);
  REQUIRE(format.decimal_separator == separator, "the separator is the one given");
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string context = Quoted(text) + " separator " + Quoted(separator);

  const std::optional<long double> value = Read(text, format, flags);
  const RealSyntax syntax = ParseRealSyntax(text, separator);

  if (!syntax.valid) {
    REQUIRE(!value.has_value(), "a text outside the grammar is refused", context);
    return 0;
  }
  if (syntax.zero) {
    REQUIRE(value.has_value(), "a text of zeros reads", context);
    REQUIRE(*value == 0 && std::signbit(*value) == syntax.negative,
            "a text of zeros reads as zero with its sign", context);
  } else if (syntax.power <= 4932) {
    REQUIRE(value.has_value(), "a text below 10^4932 reads", context);
  } else if (syntax.power > 4933) {
    REQUIRE(!value.has_value(), "a text from 10^4933 is refused", context);
  }
  if (!value.has_value()) return 0;

  const long double v = *value;
  REQUIRE(std::isfinite(v), "a value read is finite", context);
  REQUIRE(std::signbit(v) == syntax.negative, "a value read has the text's sign", context);
  const long double magnitude = std::fabs(v);
  if (!syntax.zero) {
    if (syntax.power <= -4951) {
      REQUIRE(v == 0, "a value below 10^-4951 reads as zero", context);
    } else if (syntax.power >= -4920 && syntax.power <= 4931) {
      const long double low = std::pow(10.0L, static_cast<long double>(syntax.power - 1));
      const long double high = std::pow(10.0L, static_cast<long double>(syntax.power));
      REQUIRE(magnitude >= low * (1 - 1e-15L) && magnitude <= high * (1 + 1e-15L),
              "a value read has the magnitude its digits give", context);
    }
    if (syntax.significant.size() <= 19 && syntax.scale >= -27 && syntax.scale <= 27) {
      const auto digits = static_cast<long double>(std::stoull(syntax.significant));
      const long double nearest = syntax.scale >= 0 ? digits * PowerOfTen(syntax.scale)
                                                    : digits / PowerOfTen(-syntax.scale);
      REQUIRE(magnitude == nearest, "a short text reads as the nearest extended", context);
    }
    CheckRoads(syntax, magnitude, flags, context);
  }

  // The format of the value read, and back.
  const std::string written = FormatReal(v, format);
  REQUIRE(written == ReferenceFormat(v, separator), "the format matches the reference",
          context + " -> " + Quoted(written));
  REQUIRE(written != "-0" && SignificantDigits(written) <= 15,
          "the format writes no \"-0\" and at most 15 significant digits", Quoted(written));
  const std::optional<long double> again = Read(written, format, flags);
  REQUIRE(again.has_value(), "the format of a value read reads back", Quoted(written));
  REQUIRE(FormatReal(*again, format) == written, "the format of a value read back is the same text",
          Quoted(written));
  if (magnitude >= std::numeric_limits<long double>::min()) {
    REQUIRE(std::fabs(*again - v) <= magnitude * 6e-15L,
            "the text written holds the value to 15 digits", context + " -> " + Quoted(written));
  }
  return 0;
}
