// MPFR, the independent reference: the sine and cosine of an extended value
// correctly rounded to 64 bits, and to many bits for measuring errors.
#pragma once

#include <mpfr.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/wide_fixed_point.h"

namespace cintrelle::testing_support {

// How many arguments the sweeps check in all: CINTRELLE_SINE_ARGUMENTS when
// set (tens of millions by hand), else the build's default (a million, fifty
// thousand in a Debug build: the sanitizers' run).
inline std::int64_t TotalArguments() {
  if (const char* text = std::getenv("CINTRELLE_SINE_ARGUMENTS")) return std::atoll(text);
  return CINTRELLE_SINE_DEFAULT_ARGUMENTS;
}

// n per million of that total, at least a hundred.
inline std::int64_t PerMillion(std::int64_t n) {
  const std::int64_t scaled = TotalArguments() / 1000 * n / 1000;
  return scaled < 100 ? 100 : scaled;
}

inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Mpfr() { mpfr_clear(value_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

class Reference {
 public:
  // sin x and cos x, nearest extended values (ties to even).
  long double Sine(long double x) { return Rounded(x, mpfr_sin); }
  long double Cosine(long double x) { return Rounded(x, mpfr_cos); }

  // sin x or cos x on `precision` bits, into `out`.
  void Exact(long double x, bool cosine, mpfr_ptr out) {
    mpfr_set_ld(argument_.get(), x, MPFR_RNDN);  // exact: 64 bits
    if (cosine) {
      mpfr_cos(out, argument_.get(), MPFR_RNDN);
    } else {
      mpfr_sin(out, argument_.get(), MPFR_RNDN);
    }
  }

 private:
  long double Rounded(long double x, int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    mpfr_set_ld(argument_.get(), x, MPFR_RNDN);
    function(result_.get(), argument_.get(), MPFR_RNDN);
    return mpfr_get_ld(result_.get(), MPFR_RNDN);
  }

  Mpfr argument_{64};
  Mpfr result_{64};
};

// A fraction of N words as an MPFR value: Σ word[i] 2^(-64 (i + 1)).
template <std::size_t N>
void SetFraction(mpfr_ptr out, const fixed::Wide<N>& w) {
  mpfr_set_ui(out, 0, MPFR_RNDN);
  for (std::size_t i = 0; i < N; ++i) {
    mpfr_mul_2ui(out, out, 64, MPFR_RNDN);
    mpfr_add_ui(out, out, static_cast<unsigned long>(w.word[i]),
                MPFR_RNDN);  // NOLINT(google-runtime-int)
  }
  mpfr_div_2ui(out, out, 64 * N, MPFR_RNDN);
}

}  // namespace cintrelle::testing_support
