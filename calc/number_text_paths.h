// The two roads between decimal digits and extended values that the number
// text takes: a fast exact one for the short values a window holds, and the
// general one for every value. Used by calc/number_text.cpp alone; the tests
// and the fuzz targets call both to check that they agree wherever the fast
// one applies. The fast roads are defined here, inline, so that their caller
// takes them without a call; the general ones in number_text_paths.cpp.
//
// Neither road reads or sets the decimal separator, the sign or the layout:
// they work on positive values and bare digits.
#pragma once

#include <array>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/x87_state.h"

namespace cintrelle::number_text {

namespace fast_road {

__extension__ using Uint128 = unsigned __int128;

// 10^k for 0 <= k <= 27, each exact: 10^k = 5^k x 2^k and 5^27 < 2^63, so
// every product on the way fits the 64-bit significand.
inline constexpr std::array<long double, 28> kPowersOfTen = [] {
  std::array<long double, 28> powers{};
  long double power = 1;
  for (long double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// 5^k for 0 <= k <= 27 (5^27 < 2^63).
inline constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}();

inline constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
inline constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

}  // namespace fast_road

// ---------------------------------------------------------------------------
// Reading: the extended value nearest significand x 10^scale (ties to even).

// Fast: for a significand of at most 19 digits (any uint64) and a scale from
// -27 to 27, one x87 multiplication or division of two exact operands. None
// outside that range, or when the unit does not round to nearest with a
// 64-bit significand. Leaves the floating-point flags as they were.
[[gnu::always_inline]] inline std::optional<long double> ShortDecimalToExtended(
    std::uint64_t significand, int scale) {
  using namespace fast_road;
  if (scale < -27 || scale > 27 || !x87::RoundsToNearestExtended()) return std::nullopt;
  // Both operands are exact: any uint64 fits the 64-bit significand, and so
  // does 10^|scale|. One multiplication or division of exact operands is
  // rounded once, to nearest: the extended nearest significand x 10^scale.
  // Nothing else can happen: the result lies between 10^-27 and 2^64 x 10^27,
  // far from overflow and underflow, and the operands are normal, so the
  // only flag it may raise is "inexact", cleared again if it was clear. The
  // two empty statements hold the operation between the two reads of the
  // status word: it takes the first one's output and gives the second one
  // its input, and all four claim to touch memory, so they keep their order.
  const std::uint16_t status_before = x87::StatusWord();
  long double digits = static_cast<long double>(significand);
  asm volatile("" : "+t"(digits)::"memory");
  const long double power = kPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  long double value = scale >= 0 ? digits * power : digits / power;
  asm volatile("" : "+t"(value)::"memory");
  if ((status_before & FE_INEXACT) == 0 && (x87::StatusWord() & FE_INEXACT) != 0) {
    x87::ClearInexact(status_before);
  }
  return value;
}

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
[[gnu::always_inline]] inline std::optional<EighteenDigits> EighteenDigitsExact(x87::Bits bits) {
  using namespace fast_road;
  // printf, whose digits these must be, rounds in the unit's rounding mode.
  if (!x87::RoundsToNearestExtended()) return std::nullopt;
  const int biased = bits.sign_exponent & 0x7FFF;
  // Normal values only (the integer bit set): none of the others is in range.
  if (biased == 0 || biased == 0x7FFF || (bits.significand >> 63) == 0) return std::nullopt;
  const int binary = biased - 16383 - 63;  // value = significand x 2^binary

  // value x 10^scale = significand x 5^scale x 2^(binary + scale) exactly: a
  // 128-bit product (below 2^64 x 5^27 < 2^127) shifted right. The scale
  // wanted puts it in [10^17, 10^18): its integer part is then the first 18
  // digits and the rest decides the rounding. floor(e x 0.30103...) =
  // floor(log10 2^e) guesses the decimal exponent, within one; the tests on
  // the integer part settle it, and leave the range when the value does.
  const int guess = 17 - ((biased - 16383) * 78913 >> 18);
  int scale = guess < 0 ? 0 : guess > 27 ? 27 : guess;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (scale < 0 || scale > 27) return std::nullopt;
    const Uint128 product =
        Uint128{bits.significand} * kPowersOfFive[static_cast<std::size_t>(scale)];
    const int shift = -(binary + scale);
    // Here the product is at least 2^63 and value x 10^scale below 10^19 <
    // 2^64, so 0 < shift < 128; the test keeps the shifts defined regardless.
    if (shift <= 0 || shift >= 128) return std::nullopt;
    const Uint128 whole = product >> shift;
    if (whole >= kTenTo18) {
      --scale;
      continue;
    }
    if (whole < kTenTo17) {
      ++scale;
      continue;
    }
    // Rounded to nearest, ties to even, on the exact rest.
    const Uint128 rest = product & ((Uint128{1} << shift) - 1);
    const Uint128 half = Uint128{1} << (shift - 1);
    auto digits = static_cast<std::uint64_t>(whole);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    int exponent = 17 - scale;
    if (digits == kTenTo18) {  // 99...9.5 and above: the next power of ten
      digits = kTenTo17;
      ++exponent;
    }
    return EighteenDigits{digits, exponent};
  }
  return std::nullopt;
}

inline std::optional<EighteenDigits> EighteenDigitsExact(long double magnitude) {
  return EighteenDigitsExact(x87::BitsOf(magnitude));
}

// General: any positive finite value, printed by the C library.
EighteenDigits EighteenDigitsPrinted(long double magnitude);

}  // namespace cintrelle::number_text
