#include "calc/number_text.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/errors.h"
#include "calc/number_text_paths.h"
#include "calc/utf8.h"
#include "calc/x87_state.h"

namespace cintrelle {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RealError(const std::string& text) {
  throw ConversionError(texts::Key::kNotAReal, text);
}

[[noreturn]] void IntegerError(const std::string& text) {
  throw ConversionError(texts::Key::kNotAnInteger, text);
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
  // The digits first to last, as the part before the separator and the part
  // after it.
  std::pair<std::string_view, std::string_view> Between(std::size_t first, std::size_t last) const {
    const std::size_t split = integer_.size();
    const std::size_t end = last + 1;
    const std::size_t tail_begin = first > split ? first : split;
    const std::string_view head =
        first < split ? integer_.substr(first, (end < split ? end : split) - first) : "";
    const std::string_view tail =
        end > split ? fraction_.substr(tail_begin - split, end - tail_begin) : "";
    return {head, tail};
  }

 private:
  std::string_view integer_;
  std::string_view fraction_;
};

// Powers of ten beyond these give an overflow, or less than half the smallest
// subnormal value; the margin keeps both tests clear of rounding questions.
constexpr std::int64_t kOverflowPower = 4940;
constexpr std::int64_t kZeroPower = -4960;

constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;

// "00", "01", ... "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t k = 0; k < 100; ++k) {
    pairs[2 * k] = static_cast<char>('0' + k / 10);
    pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

// The n decimal digits of value (below 10^n), two at a time.
void WriteDigits(std::uint64_t value, char* digits, int n) {
  int k = n;
  while (k >= 2) {
    const auto pair = static_cast<std::size_t>(2 * (value % 100));
    value /= 100;
    k -= 2;
    digits[k] = kDigitPairs[pair];
    digits[k + 1] = kDigitPairs[pair + 1];
  }
  if (k == 1) digits[0] = static_cast<char>('0' + value);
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

  // The value is 0.d_first...d_last x 10^power = d_first...d_last x 10^scale.
  const std::int64_t power =
      exponent + static_cast<std::int64_t>(integer.size()) - static_cast<std::int64_t>(first);
  if (power > kOverflowPower) RealError(text);
  if (power < kZeroPower) return zero;
  const std::size_t count = last - first + 1;
  const std::int64_t scale = power - static_cast<std::int64_t>(count);

  // Up to 19 digits make a uint64 (below 10^19 < 2^64).
  std::optional<long double> magnitude;
  if (count <= 19 && scale >= -27 && scale <= 27) {
    std::uint64_t significand = 0;
    for (std::size_t k = first; k <= last; ++k) {
      significand = significand * 10 + static_cast<std::uint64_t>(digits[k] - '0');
    }
    magnitude = number_text::ShortDecimalToExtended(significand, static_cast<int>(scale));
  }
  if (!magnitude) {
    const auto [head, tail] = digits.Between(first, last);
    magnitude = number_text::DigitsToExtended(head, tail, scale);
    if (std::isinf(*magnitude)) RealError(text);
  }
  return negative ? -*magnitude : *magnitude;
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

DecimalDigits DecimalOf(long double value) {
  assert(std::isfinite(value));
  x87::Bits magnitude = x87::BitsOf(value);
  DecimalDigits decimal;
  decimal.negative = (magnitude.sign_exponent & 0x8000) != 0;
  magnitude.sign_exponent &= 0x7FFF;
  if (magnitude.sign_exponent == 0 && magnitude.significand == 0) return {};
  const std::optional<number_text::EighteenDigits> exact =
      number_text::EighteenDigitsExact(magnitude);
  const number_text::EighteenDigits eighteen =
      exact ? *exact : number_text::EighteenDigitsPrinted(std::fabs(value));
  decimal.digits = eighteen.digits;
  decimal.exponent = eighteen.exponent - 17;
  while (decimal.digits % 10 == 0) {
    decimal.digits /= 10;
    ++decimal.exponent;
  }
  return decimal;
}

std::string FormatReal(long double value, const NumberFormat& format) {
  assert(std::isfinite(value));
  // Read from the bits, which the exact road needs anyway: zero is a zero
  // exponent and significand (any other pattern compares unequal to 0).
  x87::Bits magnitude = x87::BitsOf(value);
  const bool negative = (magnitude.sign_exponent & 0x8000) != 0;
  magnitude.sign_exponent &= 0x7FFF;
  if (magnitude.sign_exponent == 0 && magnitude.significand == 0) return "0";

  // The exact decimal value rounded to nearest to 18 significant digits.
  const std::optional<number_text::EighteenDigits> exact =
      number_text::EighteenDigitsExact(magnitude);
  const number_text::EighteenDigits eighteen =
      exact ? *exact : number_text::EighteenDigitsPrinted(std::fabs(value));

  // Cut to 15 digits, raising the 15th when the 16th is 5 or more.
  std::uint64_t kept = eighteen.digits / 1000;
  int exponent = eighteen.exponent;  // of the first digit: value = d1.d2... x 10^exponent
  if (eighteen.digits % 1000 >= 500) ++kept;
  if (kept == kTenTo15) {
    kept /= 10;
    ++exponent;
  }
  // Trailing zeros dropped: n significant digits remain.
  int n = 15;
  const auto drop = [&](std::uint64_t power, int zeros) {
    if (kept % power == 0) {
      kept /= power;
      n -= zeros;
    }
  };
  drop(100'000'000, 8);
  drop(10'000, 4);
  drop(100, 2);
  drop(10, 1);
  char digits[16];
  WriteDigits(kept, digits, n);

  // Laid out in a buffer: sign, 15 digits, the separator and "0.000" or an
  // "E-4951" at most. The separator is one code point, but any string does.
  const std::string_view separator = format.decimal_separator;
  const std::size_t room = 1 + 15 + separator.size() + 6;
  char local[40];
  std::string spare;
  if (room > sizeof local) spare.resize(room);
  char* const begin = spare.empty() ? local : spare.data();
  char* out = begin;
  const auto put = [&](const char* from, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) *out++ = from[k];
  };
  const auto zeros = [&](int count) {
    for (int k = 0; k < count; ++k) *out++ = '0';
  };
  const auto put_separator = [&] { put(separator.data(), separator.size()); };

  if (negative) *out++ = '-';
  const int e = exponent + 1;  // value = 0.d1...dn x 10^e
  if (e >= 1 && e <= 15) {
    if (n <= e) {
      put(digits, static_cast<std::size_t>(n));
      zeros(e - n);
    } else {
      put(digits, static_cast<std::size_t>(e));
      put_separator();
      put(digits + e, static_cast<std::size_t>(n - e));
    }
  } else if (e >= -3 && e <= 0) {
    *out++ = '0';
    put_separator();
    zeros(-e);
    put(digits, static_cast<std::size_t>(n));
  } else {
    *out++ = digits[0];
    if (n > 1) {
      put_separator();
      put(digits + 1, static_cast<std::size_t>(n - 1));
    }
    *out++ = 'E';
    out = std::to_chars(out, begin + room, e - 1).ptr;
  }
  return {begin, out};
}

std::string IntegerText(std::int32_t value) { return std::to_string(value); }

}  // namespace cintrelle
