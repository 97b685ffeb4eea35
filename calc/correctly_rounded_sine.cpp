#include "calc/correctly_rounded_sine.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "calc/sine_approximation.h"
#include "calc/wide_fixed_point.h"

namespace cintrelle {

namespace {

using sine_approximation::Approximation;
using sine_approximation::kErrorUlps;

// The 80 bits of an extended value, written and read without the unit.
struct Extended {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
};

Extended BitsOf(long double x) {
  Extended bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8,
              sizeof bits.sign_exponent);
  return bits;
}

long double FromBits(std::uint64_t significand, int biased_exponent, bool negative) {
  long double x = 0;  // the padding bytes zero
  const auto sign_exponent = static_cast<std::uint16_t>(biased_exponent | (negative ? 0x8000 : 0));
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &sign_exponent, sizeof sign_exponent);
  return x;
}

constexpr int kBias = 16383;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

long double Negated(long double x) {
  const Extended bits = BitsOf(x);
  return FromBits(bits.significand, bits.sign_exponent & 0x7fff,
                  (bits.sign_exponent & 0x8000) == 0);
}

long double One() { return FromBits(kTopBit, kBias, false); }
long double Zero() { return FromBits(0, 0, false); }
long double QuietNaN() { return FromBits(kTopBit | (kTopBit >> 1), 0x7fff, false); }

// The significand one unit up, carrying into the exponent.
long double Composed(const fixed::Wide<1>& head, int exponent, bool negative, bool up) {
  std::uint64_t significand = head.word[0];
  if (up) {
    ++significand;
    if (significand == 0) {
      significand = kTopBit;
      ++exponent;
    }
  }
  // 0.mantissa × 2^exponent = significand × 2^(exponent − 64).
  return FromBits(significand, exponent + kBias - 1, negative);
}

template <std::size_t N>
std::optional<SineAndCosine> Decided(const sine_approximation::SineCosine<N>& y,
                                     std::uint64_t error_ulps) {
  if (!y.bounded) return std::nullopt;
  const auto sine = sine_rounding::Rounded(y.sine, error_ulps);
  if (!sine) return std::nullopt;
  const auto cosine = sine_rounding::Rounded(y.cosine, error_ulps);
  if (!cosine) return std::nullopt;
  return SineAndCosine{*sine, *cosine};
}

// The last road: a tie on 1024 bits goes to the even significand.
long double Nearest(const Approximation<16>& y) {
  if (auto rounded = sine_rounding::Rounded(y, 0)) return *rounded;
  return Composed(fixed::Resize<1>(y.mantissa), y.exponent, y.negative,
                  (y.mantissa.word[0] & 1) != 0);
}

// Rounded<2>, inline: false when undecided.
bool RoundedFast(const Approximation<2>& y, std::uint64_t error_ulps, long double& rounded) {
  const std::uint64_t tail = y.mantissa.word[1];
  const bool above = tail > kTopBit;
  const std::uint64_t distance = above ? tail - kTopBit : kTopBit - tail;
  if (distance <= error_ulps) return false;
  rounded = Composed(fixed::Resize<1>(y.mantissa), y.exponent, y.negative, above);
  return true;
}

// 2^-33 <= x < 2^63. Ziv's strategy: 128 bits, then 256, then 1024.
SineAndCosine OfPositive(std::uint64_t significand, int exponent, std::uint64_t fast_error_ulps) {
  const auto fast = sine_approximation::Fast(significand, exponent);
  SineAndCosine y;
  if (fast.bounded && RoundedFast(fast.sine, fast_error_ulps, y.sine) &&
      RoundedFast(fast.cosine, fast_error_ulps, y.cosine)) {
    return y;
  }
  if (auto wide = Decided(sine_approximation::Precise<4>(significand, exponent), kErrorUlps)) {
    return *wide;
  }
  // Undecided on 256 bits: a sine or cosine within 2^-176 units in the last
  // place of a halfway point. None is known: among the 2^70 arguments the
  // closest should come within about 2^-72. On 1024 bits the window is
  // 2^-944; past that the answer is the nearest to the 1024-bit value.
  const auto last = sine_approximation::Precise<16>(significand, exponent);
  return {Nearest(last.sine), Nearest(last.cosine)};
}

}  // namespace

namespace sine_rounding {

template <std::size_t N>
std::optional<long double> Rounded(const Approximation<N>& y, std::uint64_t error_ulps) {
  // The bits after the first 64, against one half unit.
  fixed::Wide<N - 1> tail;
  for (std::size_t i = 1; i < N; ++i) tail.word[i - 1] = y.mantissa.word[i];
  fixed::Wide<N - 1> half;
  half.word[0] = kTopBit;
  const bool above = half < tail;
  const fixed::Wide<N - 1> distance = above ? tail - half : half - tail;
  fixed::Wide<N - 1> bound;
  bound.word[N - 2] = error_ulps;
  if (!(bound < distance)) return std::nullopt;
  return Composed(fixed::Resize<1>(y.mantissa), y.exponent, y.negative, above);
}

template std::optional<long double> Rounded(const Approximation<2>&, std::uint64_t);
template std::optional<long double> Rounded(const Approximation<4>&, std::uint64_t);
template std::optional<long double> Rounded(const Approximation<16>&, std::uint64_t);

SineAndCosine SineAndCosineWithFastBound(long double x, std::uint64_t fast_error_ulps) {
  const Extended bits = BitsOf(x);
  const bool negative = (bits.sign_exponent & 0x8000) != 0;
  const int biased = bits.sign_exponent & 0x7fff;
  if (biased == 0x7fff) {
    if ((bits.significand << 1) == 0) return {Zero(), Zero()};  // infinity
    return {x, x};
  }
  const int exponent = biased - kBias;
  if (exponent >= 63) return {Zero(), Zero()};
  // sin x = x − x³/6 + …, cos x = 1 − x²/2 + …: below 2^-33 x³/6 is under
  // 2^-68 |x|, x²/2 under 2^-67, within half a unit of x and of 1 (below a
  // power of two the units halve: 2^-65 of it), so they round to x and 1;
  // zeros, subnormals and pseudo-denormals among them.
  if (exponent < -33) return {x, One()};
  if ((bits.significand & kTopBit) == 0) return {QuietNaN(), QuietNaN()};  // unnormal
  SineAndCosine y = OfPositive(bits.significand, exponent, fast_error_ulps);
  if (negative) y.sine = Negated(y.sine);
  return y;
}

}  // namespace sine_rounding

SineAndCosine CorrectlyRoundedSineAndCosine(long double x) {
  return sine_rounding::SineAndCosineWithFastBound(x, kErrorUlps);
}

}  // namespace cintrelle
