// The two roads between decimal digits and extended values that the number
// text takes: a fast exact one for the short values a window holds, and the
// general one for every value. Internal to calc/number_text.cpp; the tests
// and the fuzz targets call both to check that they agree wherever the fast
// one applies.
//
// Neither road reads or sets the decimal separator, the sign or the layout:
// they work on positive values and bare digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cintrelle::number_text {

// ---------------------------------------------------------------------------
// Reading: the extended value nearest significand x 10^scale (ties to even).

// Fast: for a significand of at most 19 digits (any uint64) and a scale from
// -27 to 27, one x87 multiplication or division of two exact operands. None
// outside that range, or when the unit does not round to nearest with a
// 64-bit significand. Leaves the floating-point flags as they were.
std::optional<long double> ShortDecimalToExtended(std::uint64_t significand, int scale);

// General: the significand's digits are those of head then tail (two pieces
// of a text, around its separator, taken without copying them all), any
// number of them, the first and the last nonzero. Correctly rounded by
// glibc; infinity beyond the extended range. Leaves the floating-point flags
// and errno as they were.
long double DigitsToExtended(std::string_view head, std::string_view tail, std::int64_t scale);

// ---------------------------------------------------------------------------
// Writing: the exact decimal value of a positive finite extended rounded to
// nearest, ties to even, to 18 significant digits, as printf's "%.17Le" does.

struct EighteenDigits {
  std::uint64_t digits = 0;  // from 10^17 to 10^18 - 1
  int exponent = 0;          // of the first digit: value = digits x 10^(exponent - 17)

  friend bool operator==(const EighteenDigits&, const EighteenDigits&) = default;
};

// Fast: integer arithmetic on the binary value, for values from 10^-10 to
// below 10^18. None elsewhere, or when the unit does not round to nearest.
std::optional<EighteenDigits> EighteenDigitsExact(long double magnitude);

// General: any positive finite value, printed by the C library.
EighteenDigits EighteenDigitsPrinted(long double magnitude);

}  // namespace cintrelle::number_text
