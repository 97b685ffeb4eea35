// Sine and cosine approximated in fixed point, with a known bound on the
// error, for the correctly rounded sine (calc/correctly_rounded_sine.h):
// a fast one on 128 bits and a precise one on N words for the arguments whose
// rounding the fast one cannot decide. Integer arithmetic only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/wide_fixed_point.h"

namespace cintrelle::sine_approximation {

// |y| = 0.mantissa × 2^exponent, the mantissa's top bit set, within
// kErrorUlps units of the mantissa's last bit of the exact value.
template <std::size_t N>
struct Approximation {
  fixed::Wide<N> mantissa;
  int exponent = 0;
  bool negative = false;
};

inline constexpr std::uint64_t kErrorUlps = std::uint64_t{1} << 16;

// The sine and cosine of one argument; `bounded` is false when the argument
// lies so close to a multiple of π/2 that this precision cannot reduce it
// within the bound (a wider one can).
template <std::size_t N>
struct SineCosine {
  Approximation<N> sine;
  Approximation<N> cosine;
  bool bounded = true;
};

// For x = significand × 2^(exponent − 63), the significand's top bit set,
// 2^-33 <= x < 2^63 (exponent from -33 to 62).
SineCosine<2> Fast(std::uint64_t significand, int exponent);

// The same on N words: N = 4 and N = 16.
template <std::size_t N>
SineCosine<N> Precise(std::uint64_t significand, int exponent);

extern template SineCosine<4> Precise<4>(std::uint64_t, int);
extern template SineCosine<16> Precise<16>(std::uint64_t, int);

}  // namespace cintrelle::sine_approximation
