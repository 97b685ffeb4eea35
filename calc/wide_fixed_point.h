// Unsigned fixed-point fractions on 64-bit words, for the sine's argument
// reduction and series: integer arithmetic only, so that no floating-point
// setting, processor or C library changes a bit. Every operation truncates.
//
// The worked examples write a fraction as its words, most significant first,
// ~0 for a word of ones and h for a word's top bit: {h, 0, 0} is 1/2 and
// {0, 0, 1} is 2^-192. Each one is a row of the tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cintrelle::fixed {

__extension__ using Uint128 = unsigned __int128;

// floor(a × b / 2^128): the product of two 128-bit fractions. The middle
// column may carry twice:
//   MultiplyHigh(2^65 − 1, 2^65 − 1) = 3
//   MultiplyHigh(2^128 − 1, 2^128 − 1) = 2^128 − 2
constexpr Uint128 MultiplyHigh(Uint128 a, Uint128 b) {
  const auto a1 = static_cast<std::uint64_t>(a >> 64);
  const auto a0 = static_cast<std::uint64_t>(a);
  const auto b1 = static_cast<std::uint64_t>(b >> 64);
  const auto b0 = static_cast<std::uint64_t>(b);
  const Uint128 high = Uint128{a1} * b1;
  const Uint128 cross_1 = Uint128{a1} * b0;
  const Uint128 cross_2 = Uint128{a0} * b1;
  const Uint128 low = Uint128{a0} * b0;
  const Uint128 middle =
      (low >> 64) + static_cast<std::uint64_t>(cross_1) + static_cast<std::uint64_t>(cross_2);
  return high + (cross_1 >> 64) + (cross_2 >> 64) + (middle >> 64);
}

// MultiplyHigh without the product of the low halves: up to 2 units below.
//   MultiplyHighRoughly(2^65 − 1, 2^65 − 1) = 1
//   MultiplyHighRoughly(2^128 − 1, 2^128 − 1) = 2^128 − 3
constexpr Uint128 MultiplyHighRoughly(Uint128 a, Uint128 b) {
  const auto a1 = static_cast<std::uint64_t>(a >> 64);
  const auto a0 = static_cast<std::uint64_t>(a);
  const auto b1 = static_cast<std::uint64_t>(b >> 64);
  const auto b0 = static_cast<std::uint64_t>(b);
  return Uint128{a1} * b1 + ((Uint128{a1} * b0) >> 64) + ((Uint128{a0} * b1) >> 64);
}

// The zero bits above the first one: the whole width for 0, where the
// builtin is undefined.
//   LeadingZeros(Uint128{2^64}) = 63    LeadingZeros(Uint128{1}) = 127
//   LeadingZeros(Uint128{0}) = 128
constexpr int LeadingZeros(std::uint64_t w) { return w == 0 ? 64 : __builtin_clzll(w); }

constexpr int LeadingZeros(Uint128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? LeadingZeros(high) : 64 + LeadingZeros(static_cast<std::uint64_t>(v));
}

// A fraction of N words, Σ word[i] × 2^(-64 (i + 1)): word[0] is the most
// significant. The first word that differs decides the order:
//   {0, ~0, ~0} < {1, 0, 0}    {1, 2, 3} < {1, 2, 4}    not {1, 2, 3} < {1, 2, 3}
template <std::size_t N>
struct Wide {
  std::array<std::uint64_t, N> word{};
  friend constexpr bool operator==(const Wide&, const Wide&) = default;
};

template <std::size_t N>
constexpr bool operator<(const Wide<N>& a, const Wide<N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (a.word[i] != b.word[i]) return a.word[i] < b.word[i];
  }
  return false;
}

// Modulo 1; the carry runs through every word.
//   {0, ~0, ~0} + {0, 0, 1} = {1, 0, 0}
//   {1, h, 0} + {0, h, 0} = {2, 0, 0}
//   {~0, ~0, ~0} + {0, 0, 1} = {0, 0, 0}
template <std::size_t N>
constexpr Wide<N> operator+(const Wide<N>& a, const Wide<N>& b) {
  Wide<N> sum;
  std::uint64_t carry = 0;
  for (std::size_t i = N; i-- > 0;) {
    const Uint128 t = Uint128{a.word[i]} + b.word[i] + carry;
    sum.word[i] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  return sum;
}

// Modulo 1: 1 − b for a = 0. The borrow runs through every word, equal
// words among them.
//   {1, 0, 0} − {0, 0, 1} = {0, ~0, ~0}
//   {0, 0, 0} − {0, 0, 1} = {~0, ~0, ~0}
//   {5, 7, 3} − {4, 7, 4} = {0, ~0, ~0}
//   {5, 7, 4} − {4, 7, 3} = {1, 0, 1}
//   {1, 0, 0} − {2, 0, 0} = {~0, 0, 0}
template <std::size_t N>
constexpr Wide<N> operator-(const Wide<N>& a, const Wide<N>& b) {
  Wide<N> difference;
  std::uint64_t borrow = 0;
  for (std::size_t i = N; i-- > 0;) {
    const std::uint64_t d = a.word[i] - b.word[i];
    const std::uint64_t next_borrow = (a.word[i] < b.word[i]) || (d < borrow) ? 1 : 0;
    difference.word[i] = d - borrow;
    borrow = next_borrow;
  }
  return difference;
}

// floor(a × b), the product of two fractions.
//   {h, 0, 0} × {h, 0, 0} = {h / 2, 0, 0}
//   {~0, ~0, ~0} × {~0, ~0, ~0} = {~0, ~0, ~0 − 1}
//   {0, ~0, ~0} × {0, ~0, ~0} = {0, 0, ~0}
//   {0, 0, 1} × {~0, ~0, ~0} = {0, 0, 0}
template <std::size_t N>
constexpr Wide<N> operator*(const Wide<N>& a, const Wide<N>& b) {
  // The whole product, least significant word first.
  std::array<std::uint64_t, 2 * N> full{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::uint64_t ai = a.word[N - 1 - i];
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < N; ++j) {
      const Uint128 t = Uint128{ai} * b.word[N - 1 - j] + full[i + j] + carry;
      full[i + j] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    full[i + N] = carry;
  }
  Wide<N> product;
  for (std::size_t k = 0; k < N; ++k) product.word[k] = full[2 * N - 1 - k];
  return product;
}

// floor(a / divisor); the remainder goes on into the next word.
//   {h, 0, 0} / 3 = {0x2aaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaaa, 0xaaaaaaaaaaaaaaaa}
//   {1, 0, 0} / 3 = {0, 0x5555555555555555, 0x5555555555555555}
//   {~0, ~0, ~0} / ~0 = {1, 1, 1}
//   {0, 0, 7} / 2 = {0, 0, 3}
template <std::size_t N>
constexpr Wide<N> operator/(const Wide<N>& a, std::uint64_t divisor) {
  Wide<N> quotient;
  std::uint64_t remainder = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const Uint128 t = (Uint128{remainder} << 64) | a.word[i];
    quotient.word[i] = static_cast<std::uint64_t>(t / divisor);
    remainder = static_cast<std::uint64_t>(t % divisor);
  }
  return quotient;
}

// The zero bits above the first one, across words; N × 64 for 0.
//   {h, 0, 0}: 0    {1, ~0, 0}: 63    {0, h, 0}: 64    {0, 0, 1}: 191    {0, 0, 0}: 192
template <std::size_t N>
constexpr int LeadingZeros(const Wide<N>& a) {
  int zeros = 0;
  for (std::size_t i = 0; i < N; ++i) {
    zeros += LeadingZeros(a.word[i]);
    if (a.word[i] != 0) break;
  }
  return zeros;
}

// a × 2^bits modulo 1, and a / 2^bits truncated; bits ≥ 0. The bits cross
// from word to word.
//   ShiftLeft({1, h, 0}, 1) = {3, 0, 0}      ShiftRight({3, 0, 0}, 1) = {1, h, 0}
//   ShiftLeft({h + 1, 0, 0}, 1) = {2, 0, 0}  ShiftRight({0, 0, 1}, 1) = {0, 0, 0}
//   ShiftLeft({1, 2, 3}, 64) = {2, 3, 0}     ShiftRight({1, 2, 3}, 64) = {0, 1, 2}
//   ShiftLeft({0, 1, h}, 68) = {0x18, 0, 0}  ShiftRight({0x18, 0, 0}, 68) = {0, 1, h}
//   ShiftLeft({0, 0, 1}, 191) = {h, 0, 0}    ShiftRight({h, 0, 0}, 191) = {0, 0, 1}
template <std::size_t N>
constexpr Wide<N> ShiftLeft(const Wide<N>& a, int bits) {
  Wide<N> shifted;
  const auto words = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  for (std::size_t i = 0; i + words < N; ++i) {
    std::uint64_t w = a.word[i + words] << rest;
    if (rest != 0 && i + words + 1 < N) w |= a.word[i + words + 1] >> (64 - rest);
    shifted.word[i] = w;
  }
  return shifted;
}

template <std::size_t N>
constexpr Wide<N> ShiftRight(const Wide<N>& a, int bits) {
  Wide<N> shifted;
  const auto words = static_cast<std::size_t>(bits / 64);
  const int rest = bits % 64;
  for (std::size_t i = words; i < N; ++i) {
    std::uint64_t w = a.word[i - words] >> rest;
    if (rest != 0 && i > words) w |= a.word[i - words - 1] << (64 - rest);
    shifted.word[i] = w;
  }
  return shifted;
}

// The first N words of a longer fraction, or a shorter one widened.
template <std::size_t N, std::size_t M>
constexpr Wide<N> Resize(const Wide<M>& a) {
  Wide<N> resized;
  for (std::size_t i = 0; i < N && i < M; ++i) resized.word[i] = a.word[i];
  return resized;
}

template <std::size_t N>
constexpr Uint128 Head(const Wide<N>& a) {
  static_assert(N >= 2);
  return (Uint128{a.word[0]} << 64) | a.word[1];
}

}  // namespace cintrelle::fixed
