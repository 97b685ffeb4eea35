// Fuzz target: the real-number format and the truncations written before it.
//
// Input: the first 10 bytes are an 80-bit extended value, little-endian as it
// lies in memory (eight bytes of significand with its explicit integer bit,
// then sign and 15-bit exponent). Patterns that are not values the
// calculator can hold are skipped: infinities and NaNs (exponent all ones),
// pseudo-denormals (exponent 0 with the integer bit set) and unnormals
// (nonzero exponent with the integer bit clear). Further bytes are ignored.
//
// From x it formats x, x rounded to double, and the displayed results of the
// recalculation Truncate(x), Truncate(x * 10) / 10 and Truncate(x * 100) / 100 (the
// products and quotients with the calculator's checked reals; a product that
// overflows is skipped, and must only overflow beyond the extended range).
// For each value and each separator (".", ",", "٫"):
// - the text is never "-0", "nan" or "inf"; zero of either sign is "0";
// - at most 15 significant digits;
// - it equals the reference format (written apart, with integer rounding);
// - it reads back with the same separator, to a value that formats to the
//   same text and lies within the 15-digit rounding of the value;
// - the texts for "," and "٫" are the "." text with the separator swapped;
// - a truncated value Truncate(x) written in fixed notation has no separator;
// - the exact road of the writing applies from 10^-10 to below 10^18 and
//   gives there the 18 digits that printf prints;
// - Truncate(x) is the C library's trunc(x), bit for bit;
// - CutText(x, n), the recalculation's writer of a cut result, is
//   FormatReal(Truncate(x * n) / n) for n = 1, 10, 100 and each separator,
//   and fails exactly when x * n does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/cut_text.h"
#include "calc/errors.h"
#include "calc/floating_point.h"
#include "calc/number_text.h"
#include "calc/number_text_paths.h"
#include "calc/real.h"
#include "fuzz_support.h"
#include "real_text.h"

using namespace cintrelle;
using namespace cintrelle::fuzz;

namespace {

// A value the x87 format holds as a finite number.
bool IsValidExtended(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, 8);
  const unsigned exponent = (unsigned{bytes[8]} | (unsigned{bytes[9]} << 8)) & 0x7FFFu;
  const bool integer_bit = (significand >> 63) != 0;
  if (exponent == 0x7FFF) return false;    // infinity, NaN
  if (exponent == 0) return !integer_bit;  // zero, subnormal; else pseudo-denormal
  return integer_bit;                      // normal; else unnormal
}

std::string Describe(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
  return text;
}

// The values already checked for this input: the truncations often give x
// again.
std::vector<long double> checked;

void CheckValue(long double value, bool truncated) {
  REQUIRE(std::isfinite(value), "only finite values are formatted", Describe(value));
  for (const long double seen : checked) {
    if (std::memcmp(&seen, &value, 10) == 0 && !truncated) return;
  }
  checked.push_back(value);

  // The writing's two roads: the exact one applies from 10^-10 to below
  // 10^18 (a margin at the low end, whose extended is not 10^-10), and
  // wherever it applies it gives the printed digits.
  if (value != 0) {
    const long double magnitude = std::fabs(value);
    const std::optional<number_text::EighteenDigits> exact =
        number_text::EighteenDigitsExact(magnitude);
    if (magnitude >= 1.000001e-10L && magnitude < 1e18L) {
      REQUIRE(exact.has_value(), "the exact road applies from 10^-10 to below 10^18",
              Describe(value));
    }
    if (exact) {
      const number_text::EighteenDigits printed = number_text::EighteenDigitsPrinted(magnitude);
      REQUIRE(*exact == printed, "the exact and printed roads give the same 18 digits",
              Describe(value) + ": " + std::to_string(exact->digits) + "e" +
                  std::to_string(exact->exponent) + " vs " + std::to_string(printed.digits) + "e" +
                  std::to_string(printed.exponent));
    }
  }

  std::string dot;
  long double dot_back = 0;
  for (const std::string_view separator : kSeparators) {
    const NumberFormat format = NumberFormat::WithSeparator(separator);
    const std::string text = FormatReal(value, format);
    const auto context = [&] { return Describe(value) + " -> " + Quoted(text); };
    REQUIRE(text != "-0", "never \"-0\"", context());
    REQUIRE(!ContainsNoCase(text, "nan") && !ContainsNoCase(text, "inf"), "never nan or inf",
            context());
    if (value == 0) REQUIRE(text == "0", "zero of either sign is \"0\"", context());
    REQUIRE(SignificantDigits(text) <= 15, "at most 15 significant digits", context());
    if (truncated && text.find('E') == std::string::npos) {
      REQUIRE(text.find(separator) == std::string::npos,
              "a truncated value in fixed notation has no fraction", context());
    }

    long double back = 0;
    try {
      back = ReadReal(text, format);
    } catch (const ConversionError&) {
      Fail("the text reads back with the same separator", context());
    }

    if (separator == ".") {
      // The reference and the round trip once; the other separators must
      // give the same text with their separator, and read back the same.
      const std::string reference = ReferenceFormat(value, separator);
      REQUIRE(text == reference, "the reference format",
              context() + " expected " + Quoted(reference));
      REQUIRE(FormatReal(back, format) == text, "the value read back formats to the same text",
              context());
      if (std::fabs(value) >= std::numeric_limits<long double>::min()) {
        REQUIRE(std::fabs(back - value) <= std::fabs(value) * 6e-15L,
                "the text holds the value to 15 digits",
                context() + " read back " + Describe(back));
      }
      dot = text;
      dot_back = back;
    } else {
      REQUIRE(text == Replaced(dot, ".", separator), "the \".\" text with the separator swapped",
              context() + " vs " + Quoted(dot));
      REQUIRE(std::memcmp(&back, &dot_back, 10) == 0, "the text reads back as with \".\"",
              context());
    }
  }
}

// Truncate(x * n) / n as the recalculation writes it; nothing when x * n
// overflows, which it may do only beyond the extended range.
void CheckCut(long double x, int n) {
  Real product;
  try {
    product = Real(x) * n;
  } catch (const Overflow&) {
    REQUIRE(std::fabs(x) > std::numeric_limits<long double>::max() / n * 0.999999L,
            "x * n overflows only beyond the extended range", Describe(x));
    bool overflows = false;
    try {
      CutText(x, n, NumberFormat{});
    } catch (const Overflow&) {
      overflows = true;
    }
    REQUIRE(overflows, "CutText overflows where x * n does", Describe(x));
    return;
  } catch (const std::exception& e) {
    Fail("x * n raises only an overflow", Describe(x) + ": " + e.what());
  }
  try {
    const long double cut = (Truncate(product) / n).value();
    if (n != 1) CheckValue(cut, false);
    for (const char* separator : {".", ",", "\u066B"}) {
      const NumberFormat format{separator};
      REQUIRE(CutText(x, n, format) == FormatReal(cut, format),
              "CutText is FormatReal(Truncate(x * n) / n)",
              Describe(x) + " n=" + std::to_string(n) + " " + Quoted(CutText(x, n, format)));
    }
  } catch (const std::exception& e) {
    Fail("Truncate(x * n) / n raises nothing", Describe(x) + ": " + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiseFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10 || !IsValidExtended(data)) return 0;
  long double x = 0;
  static_assert(sizeof x >= 10);
  std::memcpy(&x, data, 10);
  checked.clear();

  CheckValue(x, false);
  const double rounded = static_cast<double>(x);
  if (std::isfinite(rounded)) CheckValue(static_cast<long double>(rounded), false);
  const long double truncated = Truncate(x).value();
  const long double library = std::trunc(x);
  REQUIRE(std::memcmp(&truncated, &library, 10) == 0, "Truncate is the library's trunc",
          Describe(x) + " -> " + Describe(truncated));
  CheckValue(truncated, true);
  CheckCut(x, 1);
  CheckCut(x, 10);
  CheckCut(x, 100);
  return 0;
}
