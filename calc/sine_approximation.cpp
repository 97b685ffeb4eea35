#include "calc/sine_approximation.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/sine_constants.h"
#include "calc/wide_fixed_point.h"

// x × 2/π = n + f with |f| <= 1/2, worked out exactly from enough bits of
// 2/π (Payne and Hanek); then r = f × π/2, |r| <= π/4, and
//   sin x = sin r, cos r, −sin r, −cos r   for n = 0, 1, 2, 3 (mod 4),
//   cos x = cos r, −sin r, −cos r, sin r.
// With u = sin r / r − 1 and v = 1 − cos r, both series of positive terms
// in Horner's form,
//   U(r²) = r² (1/3! − r² (1/5! − r² (…))),  V(r²) = r² (1/2! − r² (1/4! − …)),
//   sin r = r (1 − U), cos r = 1 − V,
// every intermediate value is a fraction in [0, 1): unsigned fixed point,
// every operation truncating, each losing less than one unit.

namespace cintrelle::sine_approximation {

namespace {

using fixed::Uint128;
using fixed::Wide;

// 1/n! for n = 0, 1, … while it is not zero on N words (1/0! and 1/1! are
// not fractions: left at zero, never used).
template <std::size_t N>
constexpr std::size_t FactorialCount() {
  Wide<N> c;
  c.word[0] = std::uint64_t{1} << 63;  // 1/2!
  std::size_t n = 2;
  while (c != Wide<N>{}) {
    ++n;
    c = c / n;
  }
  return n;
}

template <std::size_t N>
constexpr std::array<Wide<N>, FactorialCount<N>()> InverseFactorials() {
  std::array<Wide<N>, FactorialCount<N>()> c{};
  c[2].word[0] = std::uint64_t{1} << 63;
  for (std::size_t n = 3; n < c.size(); ++n) c[n] = c[n - 1] / n;
  return c;
}

// Σ (−1)^k r^(2k) / (2k + first)! for k >= 1 (first = 1: U, first = 0: V),
// with every coefficient that is not zero on N words.
template <std::size_t N>
constexpr Wide<N> Series(const Wide<N>& r2, std::size_t first) {
  constexpr auto c = InverseFactorials<N>();
  std::size_t n = c.size() - 1;
  if ((n - first) % 2 != 0) --n;
  Wide<N> p = c[n];
  for (n -= 2; n >= 2; n -= 2) p = c[n] - r2 * p;
  return r2 * p;
}

// |x| <= π/4 as 0.magnitude × 2^exponent, the magnitude's top bit set, and
// the multiple n of π/2 taken away.
template <std::size_t N>
struct Reduced {
  Wide<N> magnitude;
  int exponent = 0;
  bool negative = false;
  unsigned quadrant = 0;
  bool bounded = true;
};

template <std::size_t N>
constexpr Wide<N> Fraction(std::uint64_t significand) {
  Wide<N> w;
  w.word[0] = significand;
  return w;
}

// x × 2/π for x = significand × 2^(exponent − 63), 1/2 <= x < 2^63 (exponent
// from -1 to 62), with K words of 2/π, K >= N + 3.
template <std::size_t N, std::size_t K>
Reduced<N> ReduceLarge(std::uint64_t significand, int exponent) {
  static_assert(K <= sine_constants::kTwoOverPi.word.size());
  // P = significand × (2/π × 2^(64 K)), K + 1 words; x × 2/π = P / 2^(64 K + s).
  std::array<std::uint64_t, K + 1> p{};
  std::uint64_t carry = 0;
  for (std::size_t i = K; i-- > 0;) {
    const Uint128 t = Uint128{significand} * sine_constants::kTwoOverPi.word[i] + carry;
    p[i + 1] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  p[0] = carry;
  const int s = 63 - exponent;  // 1 to 64
  Reduced<N> reduced;
  // The fraction of x × 2/π, P's bits below 2^(64 K + s), as K + 1 words.
  Wide<K + 1> f;
  if (s == 64) {
    f.word = p;
  } else {
    reduced.quadrant = static_cast<unsigned>(p[0] >> s) & 3;
    for (std::size_t i = 0; i <= K; ++i) {
      f.word[i] = p[i] << (64 - s);
      if (i < K) f.word[i] |= p[i + 1] >> s;
    }
  }
  // Above 1/2: the next multiple, and a negative remainder.
  if (f.word[0] >> 63 != 0) {
    f = Wide<K + 1>{} - f;
    reduced.negative = true;
    ++reduced.quadrant;
  }
  // 2/π cut after K words makes the fraction smaller by less than
  // 2^64 × 2^-(64 K + 1) = 2^-(64 N + 129) at most: under one unit of N words in
  // 2^8 as long as the fraction is not below 2^-120. No extended value comes
  // near: the closest to a multiple of π/2, 0xfb3ab09a4ba1d149p-15, leaves
  // 2^-68.86, 68 zeros.
  const int zeros = fixed::LeadingZeros(f);
  reduced.bounded = zeros <= 120;
  if (!reduced.bounded) return reduced;
  const Wide<N> fraction = fixed::Resize<N>(fixed::ShiftLeft(f, zeros));
  // r = 2 × fraction × 2^-zeros × π/4.
  Wide<N> r = fraction * fixed::Resize<N>(sine_constants::kQuarterPi);
  int shift = 0;
  if (r.word[0] >> 63 == 0) {
    r = fixed::ShiftLeft(r, 1);
    shift = 1;
  }
  reduced.magnitude = r;
  reduced.exponent = 1 - zeros - shift;
  return reduced;
}

template <std::size_t N>
Reduced<N> Reduce(std::uint64_t significand, int exponent) {
  if (exponent <= -2) return {Fraction<N>(significand), exponent + 1};
  return ReduceLarge<N, N + 3>(significand, exponent);
}

template <std::size_t N>
Approximation<N> Normalised(Wide<N> mantissa, int exponent, bool negative) {
  const int zeros = fixed::LeadingZeros(mantissa);
  return {fixed::ShiftLeft(mantissa, zeros), exponent - zeros, negative};
}

template <std::size_t N>
SineCosine<N> Quadrant(const Approximation<N>& sine_r, const Approximation<N>& cosine_r,
                       const Reduced<N>& reduced) {
  const auto with_sign = [](Approximation<N> y, bool negative) {
    y.negative = negative;
    return y;
  };
  const bool negative = reduced.negative;
  switch (reduced.quadrant & 3) {
    case 0:
      return {with_sign(sine_r, negative), with_sign(cosine_r, false)};
    case 1:
      return {with_sign(cosine_r, false), with_sign(sine_r, !negative)};
    case 2:
      return {with_sign(sine_r, !negative), with_sign(cosine_r, true)};
    default:
      return {with_sign(cosine_r, true), with_sign(sine_r, negative)};
  }
}

// ---------------------------------------------------------------------------
// The fast road: 128 bits, and a table of sin and cos at multiples of 1/64
// that shortens the series: r = a/64 + d, 0 <= d < 1/64,
//   sin r = sin a/64 (1 − V(d²)) + cos a/64 × d (1 − U(d²)),
//   cos r = cos a/64 (1 − V(d²)) − sin a/64 × d (1 − U(d²)).
// With d < 2^-6, U stops after 1/13! (the next term, d^14/15!, is below
// 2^-124, d times that below 2^-130) and V after 1/14! (below 2^-140).
//
// Error, in units of 2^-128: r's magnitude carries less than 4 (2/π and π/4
// cut, the fraction cut to 128 bits, the product), relative; each product
// below adds one, each table entry one. For a >= 1, sin r >= 2^-6, so the
// normalised sine carries less than 2^6 × 16 units, the cosine less than 32;
// for a = 0 the sine less than 8, the cosine less than 4. kErrorUlps is far
// above: the precise road is taken for about one argument in 2^47.

constexpr int kTableBits = 6;
constexpr std::size_t kTableSize = 51;  // a <= 64 π/4 < 51

struct TableEntry {
  Uint128 sine;
  Uint128 cosine;
};

// sin and cos of 1/64 from the series, then of a/64 by the sum formulas, on
// 192 bits: 50 steps lose far less than 2^-128.
constexpr std::array<TableEntry, kTableSize> MakeTable() {
  Wide<3> step;
  step.word[0] = std::uint64_t{1} << (64 - kTableBits);
  const Wide<3> step2 = step * step;
  const Wide<3> sine_step = step - step * Series(step2, 1);
  const Wide<3> cosine_step = Wide<3>{} - Series(step2, 0);
  std::array<TableEntry, kTableSize> table{};
  Wide<3> sine = sine_step;
  Wide<3> cosine = cosine_step;
  for (std::size_t a = 1; a < kTableSize; ++a) {
    table[a] = {fixed::Head(sine), fixed::Head(cosine)};
    const Wide<3> next_sine = sine * cosine_step + cosine * sine_step;
    cosine = cosine * cosine_step - sine * sine_step;
    sine = next_sine;
  }
  return table;
}

constexpr std::array<TableEntry, kTableSize> kTable = MakeTable();

template <std::size_t Count>
constexpr std::array<Uint128, Count> Coefficients(std::size_t first) {
  constexpr auto c = InverseFactorials<3>();
  std::array<Uint128, Count> head{};
  for (std::size_t k = 0; k < Count; ++k) head[k] = fixed::Head(c[first + 2 * k]);
  return head;
}

constexpr auto kU = Coefficients<6>(3);  // 1/3!, 1/5!, … 1/13!
constexpr auto kV = Coefficients<7>(2);  // 1/2!, 1/4!, … 1/14!

template <std::size_t Count>
inline Uint128 ShortSeries(Uint128 d2, const std::array<Uint128, Count>& c) {
  Uint128 p = c[Count - 1];
  for (std::size_t k = Count - 1; k-- > 0;) p = c[k] - fixed::MultiplyHighRoughly(d2, p);
  return fixed::MultiplyHighRoughly(d2, p);
}

Wide<2> ToWide(Uint128 v) {
  return {{static_cast<std::uint64_t>(v >> 64), static_cast<std::uint64_t>(v)}};
}

Approximation<2> NormalisedFast(Uint128 mantissa, int exponent) {
  const int zeros = fixed::LeadingZeros(mantissa);
  return {ToWide(mantissa << zeros), exponent - zeros};
}

// 1 − v; 1 itself, for v = 0, as the largest fraction: one unit away.
Uint128 OneMinus(Uint128 v) { return v == 0 ? ~Uint128{0} : Uint128{0} - v; }

// ReduceLarge<2, 5> on 128-bit halves: P = significand × 2/π on 6 words,
// of which the fraction's first 4 are kept. Taking 1 − f as the complement
// of those 4 words loses less than 2^-256 more.
Reduced<2> ReduceFast(std::uint64_t significand, int exponent) {
  const auto& t = sine_constants::kTwoOverPi.word;
  const Uint128 p45 = Uint128{significand} * t[4];
  const Uint128 p34 = Uint128{significand} * t[3] + static_cast<std::uint64_t>(p45 >> 64);
  const Uint128 p23 = Uint128{significand} * t[2] + static_cast<std::uint64_t>(p34 >> 64);
  const Uint128 p12 = Uint128{significand} * t[1] + static_cast<std::uint64_t>(p23 >> 64);
  const Uint128 p01 = Uint128{significand} * t[0] + static_cast<std::uint64_t>(p12 >> 64);
  const Uint128 high = p01;
  const Uint128 middle = (p12 << 64) | static_cast<std::uint64_t>(p23);
  const Uint128 low = (p34 << 64) | static_cast<std::uint64_t>(p45);
  const int shift = exponent + 1;  // 64 − s, 0 to 63
  Reduced<2> reduced;
  Uint128 f_high = high;
  Uint128 f_low = middle;
  if (shift != 0) {
    reduced.quadrant = static_cast<unsigned>(high >> (128 - shift)) & 3;
    f_high = (high << shift) | (middle >> (128 - shift));
    f_low = (middle << shift) | (low >> (128 - shift));
  }
  if (f_high >> 127 != 0) {
    f_high = ~f_high;
    f_low = ~f_low;
    reduced.negative = true;
    ++reduced.quadrant;
  }
  const int zeros = fixed::LeadingZeros(f_high);
  reduced.bounded = zeros <= 100;  // the bound of ReduceLarge<2, 5>, stricter
  if (!reduced.bounded) return reduced;
  const Uint128 fraction = zeros == 0 ? f_high : (f_high << zeros) | (f_low >> (128 - zeros));
  Uint128 r = fixed::MultiplyHigh(fraction, fixed::Head(sine_constants::kQuarterPi));
  const int top_clear = r >> 127 == 0 ? 1 : 0;
  r <<= top_clear;
  reduced.magnitude = ToWide(r);
  reduced.exponent = 1 - zeros - top_clear;
  return reduced;
}

}  // namespace

SineCosine<2> Fast(std::uint64_t significand, int exponent) {
  Reduced<2> reduced;
  if (exponent <= -2) {
    reduced = Reduce<2>(significand, exponent);
  } else {
    reduced = ReduceFast(significand, exponent);
    if (!reduced.bounded) return {{}, {}, false};
  }
  const Uint128 magnitude = fixed::Head(reduced.magnitude);
  // |r| as a fraction; exponent <= 0.
  const int e = reduced.exponent;
  const Uint128 r = -e >= 128 ? 0 : magnitude >> -e;
  const auto a = static_cast<std::size_t>(r >> (128 - kTableBits));
  const Uint128 d = r & ((Uint128{1} << (128 - kTableBits)) - 1);
  const Uint128 d2 = fixed::MultiplyHigh(d, d);
  const Uint128 u = ShortSeries(d2, kU);
  const Uint128 v = ShortSeries(d2, kV);
  Approximation<2> sine_r;
  Approximation<2> cosine_r;
  if (a == 0) {
    sine_r = NormalisedFast(magnitude - fixed::MultiplyHigh(magnitude, u), e);
    cosine_r = NormalisedFast(OneMinus(v), 0);
  } else {
    const TableEntry& at = kTable[a];
    const Uint128 sine_d = d - fixed::MultiplyHigh(d, u);
    sine_r = NormalisedFast(
        at.sine - fixed::MultiplyHigh(at.sine, v) + fixed::MultiplyHigh(at.cosine, sine_d), 0);
    cosine_r = NormalisedFast(
        at.cosine - fixed::MultiplyHigh(at.cosine, v) - fixed::MultiplyHigh(at.sine, sine_d), 0);
  }
  return Quadrant(sine_r, cosine_r, reduced);
}

// The precise road: the whole series on |r| <= π/4, every coefficient down
// to the last unit of N words; below 2^8 units of error (the reduction
// under 2^4 in relative terms, the series under 16 with errors damped by
// r² < 0.62).
template <std::size_t N>
SineCosine<N> Precise(std::uint64_t significand, int exponent) {
  const Reduced<N> reduced = Reduce<N>(significand, exponent);
  if (!reduced.bounded) return {{}, {}, false};
  const int e = reduced.exponent;
  const Wide<N> r =
      -e >= static_cast<int>(64 * N) ? Wide<N>{} : fixed::ShiftRight(reduced.magnitude, -e);
  const Wide<N> r2 = r * r;
  const Wide<N> u = Series(r2, 1);
  const Wide<N> v = Series(r2, 0);
  const Wide<N> m = reduced.magnitude;
  const Approximation<N> sine_r = Normalised(m - m * u, e, false);
  Wide<N> cosine = Wide<N>{} - v;
  if (v == Wide<N>{}) cosine.word.fill(~std::uint64_t{0});  // 1, one unit away
  const Approximation<N> cosine_r = Normalised(cosine, 0, false);
  return Quadrant(sine_r, cosine_r, reduced);
}

template SineCosine<4> Precise<4>(std::uint64_t, int);
template SineCosine<16> Precise<16>(std::uint64_t, int);

}  // namespace cintrelle::sine_approximation
