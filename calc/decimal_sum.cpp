#include "calc/decimal_sum.h"

#include <string>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace cintrelle {

namespace {

__extension__ using Int128 = __int128;

// Below it, a sum of two fits: 2 × 10^37 < 2^127.
constexpr Int128 kLimit = [] {
  Int128 limit = 1;
  for (int i = 0; i < 37; ++i) limit *= 10;
  return limit;
}();

Int128 Magnitude(Int128 x) { return x < 0 ? -x : x; }

// x × 10^k, when it stays below the limit.
std::optional<Int128> Scaled(Int128 x, int k) {
  for (int i = 0; i < k; ++i) {
    if (Magnitude(x) >= kLimit / 10) return std::nullopt;
    x *= 10;
  }
  return x;
}

}  // namespace

bool DecimalSum::Add(long double value) {
  const DecimalDigits decimal = DecimalOf(value);
  if (decimal.digits == 0) return true;
  const Int128 term =
      decimal.negative ? -static_cast<Int128>(decimal.digits) : static_cast<Int128>(decimal.digits);
  if (empty_) {
    units_ = term;
    exponent_ = decimal.exponent;
    empty_ = false;
    return true;
  }
  // Both in units of the smaller power of ten.
  const int exponent = decimal.exponent < exponent_ ? decimal.exponent : exponent_;
  const std::optional<Int128> sum = Scaled(units_, exponent_ - exponent);
  const std::optional<Int128> added = Scaled(term, decimal.exponent - exponent);
  if (!sum || !added || Magnitude(*sum + *added) >= kLimit) return false;
  units_ = *sum + *added;
  exponent_ = exponent;
  return true;
}

std::optional<long double> DecimalSum::Value() const {
  if (units_ == 0) return 0.0L;
  std::string digits;
  for (Int128 rest = Magnitude(units_); rest != 0; rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  const std::string text = (units_ < 0 ? "-" : "") + digits + "E" + std::to_string(exponent_);
  try {
    return ReadReal(text, NumberFormat{});
  } catch (const Exception&) {
    return std::nullopt;  // beyond the range, or an exponent the text cannot say
  }
}

}  // namespace cintrelle
