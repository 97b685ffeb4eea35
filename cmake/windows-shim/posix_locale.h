// mingw has no POSIX locale objects: without one the number reading takes
// plain strtold, which reads the C locale's "." as the program never sets
// another.
#pragma once
#ifdef __cplusplus
#include <cstdlib>
using locale_t = void*;
#define LC_ALL_MASK 0
inline locale_t newlocale(int, const char*, locale_t) { return nullptr; }
inline long double strtold_l(const char* text, char** end, locale_t) {
  return std::strtold(text, end);
}
#endif
