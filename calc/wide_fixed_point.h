// Unsigned fixed-point fractions on 64-bit words, for the sine's argument
// reduction and series: integer arithmetic only, so that no floating-point
// setting, processor or C library changes a bit. Every operation truncates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cintrelle::fixed {

__extension__ using Uint128 = unsigned __int128;

// floor(a × b / 2^128): the product of two 128-bit fractions.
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
constexpr Uint128 MultiplyHighRoughly(Uint128 a, Uint128 b) {
  const auto a1 = static_cast<std::uint64_t>(a >> 64);
  const auto a0 = static_cast<std::uint64_t>(a);
  const auto b1 = static_cast<std::uint64_t>(b >> 64);
  const auto b0 = static_cast<std::uint64_t>(b);
  return Uint128{a1} * b1 + ((Uint128{a1} * b0) >> 64) + ((Uint128{a0} * b1) >> 64);
}

constexpr int LeadingZeros(std::uint64_t w) { return w == 0 ? 64 : __builtin_clzll(w); }

constexpr int LeadingZeros(Uint128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? LeadingZeros(high) : 64 + LeadingZeros(static_cast<std::uint64_t>(v));
}

// A fraction of N words, Σ word[i] × 2^(-64 (i + 1)): word[0] is the most
// significant.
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

// Modulo 1.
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

// Modulo 1: 1 − b for a = 0.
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

// floor(a / divisor).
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

template <std::size_t N>
constexpr int LeadingZeros(const Wide<N>& a) {
  int zeros = 0;
  for (std::size_t i = 0; i < N; ++i) {
    zeros += LeadingZeros(a.word[i]);
    if (a.word[i] != 0) break;
  }
  return zeros;
}

// a × 2^bits modulo 1, and a / 2^bits truncated; bits ≥ 0.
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
