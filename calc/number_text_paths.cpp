// The general roads between decimal digits and extended values, through the
// C library. The fast roads are inline in number_text_paths.h.
#ifdef _WIN32
#include <xmmintrin.h>  // the SSE unit's flags
#else
#include <locale.h>  // newlocale: a C locale of our own
#include <stdlib.h>  // strtold_l
#endif

#include <cassert>
#include <cerrno>
#include <cfenv>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

#include "calc/number_text_paths.h"

namespace cintrelle::number_text {

long double DigitsToExtended(std::string_view head, std::string_view tail, std::int64_t scale) {
  // A halfway point between two extended values has at most 11515 significant
  // decimal digits (the longest ones lie just above the smallest normal
  // value). Digits beyond this many can only push the value off a halfway
  // point, which a single nonzero digit in their place does just as well.
  constexpr std::size_t kRoundingDigits = 11520;
  const std::size_t count = head.size() + tail.size();
  const std::size_t kept = count < kRoundingDigits ? count : kRoundingDigits;
  std::string canonical;
  canonical.reserve(kept + 24);
  canonical.append(head.substr(0, kept));
  canonical.append(tail.substr(0, kept - canonical.size()));
  // The digits after the last one kept hold a nonzero digit (the last one is).
  if (kept < count) canonical += '1';
  // The digits times 10^scale, with canonical.size() digits before the "e".
  const std::int64_t exponent =
      scale + static_cast<std::int64_t>(count) - static_cast<std::int64_t>(canonical.size());
  canonical += 'e';
  canonical += std::to_string(exponent);

  // glibc's strtold and mingw-w64's (David Gay's correctly rounded reading)
  // give the same bits. The text handed to them has no decimal point, the one
  // thing of a locale they could read; on Linux it goes through the C locale
  // as well, so the program's locale, which the toolkit sets from the user's
  // settings, plays no part.
#ifndef _WIN32
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
#endif
  // Overflow and underflow must neither trap nor leave a flag behind, and
  // ERANGE must not leak into errno: the reading tests the result itself.
  std::fenv_t environment;
  std::feholdexcept(&environment);
  const int saved_errno = errno;
#ifdef _WIN32
  // mingw-w64's reading raises the SSE unit's flags too, and its fesetenv
  // gives back the x87 unit's alone.
  const unsigned sse_state = _mm_getcsr();
  const long double value = std::strtold(canonical.c_str(), nullptr);
  _mm_setcsr(sse_state);
#else
  const long double value = c_locale != locale_t{} ? strtold_l(canonical.c_str(), nullptr, c_locale)
                                                   : std::strtold(canonical.c_str(), nullptr);
#endif
  errno = saved_errno;
  std::fesetenv(&environment);
  return value;
}

EighteenDigits EighteenDigitsPrinted(long double magnitude) {
  // "d.ddddddddddddddddde+x": the exact value rounded to nearest, 18 digits.
  char printed[64];
  const auto [stop, error] = std::to_chars(printed, printed + sizeof printed, magnitude,
                                           std::chars_format::scientific, 17);
  assert(error == std::errc());
  EighteenDigits result;
  const char* k = printed;
  for (; *k != 'e'; ++k) {
    if (*k >= '0' && *k <= '9')
      result.digits = result.digits * 10 + static_cast<unsigned>(*k - '0');
  }
  ++k;
  const bool exponent_negative = *k == '-';
  for (++k; k != stop; ++k) result.exponent = result.exponent * 10 + (*k - '0');
  if (exponent_negative) result.exponent = -result.exponent;
  assert(result.digits >= 100'000'000'000'000'000 && result.digits < 1'000'000'000'000'000'000);
  return result;
}

}  // namespace cintrelle::number_text
