// The 80 bits of an extended value in hexadecimal, sign and exponent first:
// equal texts mean the same value, and zeros of different signs differ.
// With `split`, a ':' stands between the sign and exponent and the
// significand. Then a positive value's significand and exponent, as the
// sine's roads take them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace cintrelle::testing_support {

inline std::string ExtendedBits(long double value, bool split = false) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  std::string text;
  for (int k = 9; k >= 0; --k) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", bytes[k]);
    text += pair;
    if (split && k == 8) text += ':';
  }
  return text;
}

// x > 0 as significand × 2^(exponent − 63), the significand's top bit set.
struct Split {
  std::uint64_t significand;
  int exponent;
};
inline Split SplitOf(long double x) {
  const int exponent = std::ilogb(x);
  return {static_cast<std::uint64_t>(std::ldexp(x, 63 - exponent)), exponent};
}

}  // namespace cintrelle::testing_support
