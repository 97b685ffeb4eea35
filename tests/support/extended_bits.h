// The 80 bits of an extended value in hexadecimal, sign and exponent first:
// equal texts mean the same value, and zeros of different signs differ.
// With `split`, a ':' stands between the sign and exponent and the
// significand.
#pragma once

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

}  // namespace cintrelle::testing_support
