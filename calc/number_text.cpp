#include "calc/number_text.h"

#include <locale.h>  // newlocale: a C locale of our own
#include <stdlib.h>  // strtold_l

#include <cassert>
#include <cerrno>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/utf8.h"

namespace cintrelle {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RealError(const std::string& text) {
  throw ConversionError(text, "n'est pas une valeur en virgule flottante correcte");
}

[[noreturn]] void IntegerError(const std::string& text) {
  throw ConversionError(text, "n'est pas une valeur entière correcte");
}

// The integer and fraction digits of a real text, seen as one digit string
// without copying them (a pasted text may hold any number of digits).
class Digits {
 public:
  Digits(std::string_view integer, std::string_view fraction)
      : integer_(integer), fraction_(fraction) {}
  std::size_t size() const { return integer_.size() + fraction_.size(); }
  char operator[](std::size_t k) const {
    return k < integer_.size() ? integer_[k] : fraction_[k - integer_.size()];
  }

 private:
  std::string_view integer_;
  std::string_view fraction_;
};

// A halfway point between two extended values has at most 11515 significant
// decimal digits (the longest ones lie just above the smallest normal value).
// Digits beyond this many can only push the value off a halfway point, which a
// single nonzero digit in their place does just as well.
constexpr std::size_t kRoundingDigits = 11520;

// Powers of ten beyond these give an overflow, or less than half the smallest
// subnormal value; the margin keeps both tests clear of rounding questions.
constexpr std::int64_t kOverflowPower = 4940;
constexpr std::int64_t kZeroPower = -4960;

// Rounds 0.d1d2...dn x 10^power (d1 nonzero, dn nonzero) once to the nearest
// extended. glibc's strtold is correctly rounded; the text handed to it has no
// decimal point and goes through the C locale, so the program's locale, which
// the toolkit sets from the user's settings, plays no part.
long double NearestExtended(const Digits& digits, std::size_t first, std::size_t last,
                            std::int64_t power) {
  const std::size_t count = last - first + 1;
  const std::size_t kept = count < kRoundingDigits ? count : kRoundingDigits;
  std::string canonical;
  canonical.reserve(kept + 24);
  for (std::size_t k = first; k < first + kept; ++k) canonical += digits[k];
  // The digits after the last one kept hold a nonzero digit (the last one is).
  if (kept < count) canonical += '1';
  canonical += 'e';
  canonical += std::to_string(power - static_cast<std::int64_t>(canonical.size() - 1));

  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // Overflow and underflow must neither trap nor leave a flag behind, and
  // ERANGE must not leak into errno: the reading tests the result itself.
  std::fenv_t environment;
  std::feholdexcept(&environment);
  const int saved_errno = errno;
  const long double value = c_locale != locale_t{} ? strtold_l(canonical.c_str(), nullptr, c_locale)
                                                   : std::strtold(canonical.c_str(), nullptr);
  errno = saved_errno;
  std::fesetenv(&environment);
  return value;
}

}  // namespace

NumberFormat NumberFormat::WithSeparator(std::string_view setting) {
  const std::size_t length = CodePointLength(setting);
  return {length == 0 ? std::string(".") : std::string(setting.substr(0, length))};
}

long double ReadReal(const std::string& text, const NumberFormat& format) {
  const std::string_view all(text);
  const std::string_view separator = format.decimal_separator;
  const std::size_t end = all.size();
  std::size_t i = 0;

  while (i < end && all[i] == ' ') ++i;
  bool negative = false;
  if (i < end && (all[i] == '+' || all[i] == '-')) {
    negative = all[i] == '-';
    ++i;
  }
  const std::size_t integer_begin = i;
  while (i < end && IsDigit(all[i])) ++i;
  const std::string_view integer = all.substr(integer_begin, i - integer_begin);
  std::string_view fraction;
  bool has_separator = false;
  if (all.substr(i).starts_with(separator)) {
    has_separator = true;
    i += separator.size();
    const std::size_t fraction_begin = i;
    while (i < end && IsDigit(all[i])) ++i;
    fraction = all.substr(fraction_begin, i - fraction_begin);
  }
  if (integer.empty() && !has_separator) RealError(text);

  // The exponent stops at its first digit that brings it to 500 or more, so it
  // never exceeds 4999; a digit left over fails the end-of-text test below.
  std::int64_t exponent = 0;
  if (i < end && (all[i] == 'E' || all[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < end && (all[i] == '+' || all[i] == '-')) {
      exponent_negative = all[i] == '-';
      ++i;
    }
    while (i < end && IsDigit(all[i]) && exponent < 500) {
      exponent = exponent * 10 + (all[i] - '0');
      ++i;
    }
    if (exponent_negative) exponent = -exponent;
  }
  while (i < end && all[i] == ' ') ++i;
  if (i != end) RealError(text);

  const long double zero = negative ? -0.0L : 0.0L;
  const Digits digits(integer, fraction);
  std::size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  if (first == digits.size()) return zero;  // zero whatever the exponent
  std::size_t last = digits.size() - 1;
  while (digits[last] == '0') --last;

  // The value is 0.d_first...d_last x 10^power.
  const std::int64_t power =
      exponent + static_cast<std::int64_t>(integer.size()) - static_cast<std::int64_t>(first);
  if (power > kOverflowPower) RealError(text);
  if (power < kZeroPower) return zero;
  const long double magnitude = NearestExtended(digits, first, last, power);
  if (std::isinf(magnitude)) RealError(text);
  return negative ? -magnitude : magnitude;
}

std::int32_t ReadInteger(const std::string& text) {
  const std::string_view all(text);
  const std::size_t end = all.size();
  std::size_t i = 0;
  while (i < end && all[i] == ' ') ++i;

  const std::string_view rest = all.substr(i);
  std::size_t prefix = 0;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    prefix = 1;
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    prefix = 2;
  }
  if (prefix != 0) {
    // Hexadecimal digits and nothing else, at most eight significant ones
    // (leading zeros are free): exactly the 32-bit patterns.
    const char* const first = all.data() + i + prefix;
    const char* const last = all.data() + end;
    std::uint32_t pattern = 0;
    const auto [stop, error] = std::from_chars(first, last, pattern, 16);
    if (first == last || stop != last || error != std::errc()) IntegerError(text);
    return static_cast<std::int32_t>(pattern);  // the pattern taken as signed
  }

  bool negative = false;
  if (i < end && (all[i] == '+' || all[i] == '-')) {
    negative = all[i] == '-';
    ++i;
  }
  if (i == end) IntegerError(text);
  // Stops growing once out of range, so any number of digits is safe.
  constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; i < end; ++i) {
    if (!IsDigit(all[i])) IntegerError(text);
    if (magnitude < kBeyond) magnitude = magnitude * 10 + (all[i] - '0');
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    IntegerError(text);
  }
  return static_cast<std::int32_t>(value);
}

std::string FormatReal(long double value, const NumberFormat& format) {
  assert(std::isfinite(value));
  if (value == 0) return "0";

  // The decimal expansion rounded to nearest to 18 significant digits,
  // "d.ddddddddddddddddde+x": the digits and the exponent are taken from it,
  // the separator is ours.
  char printed[64];
  const auto [stop, error] = std::to_chars(printed, printed + sizeof printed, std::fabs(value),
                                           std::chars_format::scientific, 17);
  assert(error == std::errc());
  std::string digits;
  const char* k = printed;
  for (; *k != 'e'; ++k) {
    if (IsDigit(*k)) digits += *k;
  }
  ++k;
  const bool exponent_negative = *k == '-';
  int exponent = 0;  // of the first digit: value = d1.d2... x 10^exponent
  for (++k; k != stop; ++k) exponent = exponent * 10 + (*k - '0');
  if (exponent_negative) exponent = -exponent;
  assert(digits.size() == 18);

  // Cut to 15 digits, raising the 15th when the 16th is 5 or more.
  const bool raise = digits[15] >= '5';
  digits.resize(15);
  if (raise) {
    std::size_t d = digits.size();
    while (d > 0 && digits[d - 1] == '9') digits[--d] = '0';
    if (d == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[d - 1];
    }
  }
  while (digits.back() == '0') digits.pop_back();

  const std::string& separator = format.decimal_separator;
  const int n = static_cast<int>(digits.size());
  const int e = exponent + 1;  // value = 0.d1...dn x 10^e
  std::string result = value < 0 ? "-" : "";
  if (e >= 1 && e <= 15) {
    if (n <= e) {
      result += digits;
      result.append(static_cast<std::size_t>(e - n), '0');
    } else {
      result.append(digits, 0, static_cast<std::size_t>(e));
      result += separator;
      result.append(digits, static_cast<std::size_t>(e));
    }
  } else if (e >= -3 && e <= 0) {
    result += '0';
    result += separator;
    result.append(static_cast<std::size_t>(-e), '0');
    result += digits;
  } else {
    result += digits[0];
    if (n > 1) {
      result += separator;
      result.append(digits, 1);
    }
    result += 'E';
    result += std::to_string(e - 1);
  }
  return result;
}

std::string IntegerText(std::int32_t value) { return std::to_string(value); }

}  // namespace cintrelle
