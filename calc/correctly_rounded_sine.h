// The extended sine and cosine correctly rounded (to nearest; ties cannot
// occur), with integer arithmetic only: the same bits whatever the processor,
// the x87 control word, the rounding mode or the C library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "calc/sine_approximation.h"

namespace cintrelle {

struct SineAndCosine {
  long double sine = 0;
  long double cosine = 0;
};

// For every finite |x| < 2^63; both 0 from 2^63 on and for infinities, both
// NaN for a NaN (or an unnormal encoding). sin(−0) = −0.
SineAndCosine CorrectlyRoundedSineAndCosine(long double x);

// The steps inside, for the tests.
namespace sine_rounding {

// The approximation rounded to the nearest extended value, or nothing when
// the exact value, within error_ulps units of the approximation's last bit,
// may lie on the other side of a halfway point. N = 2, 4, 16.
template <std::size_t N>
std::optional<long double> Rounded(const sine_approximation::Approximation<N>& y,
                                   std::uint64_t error_ulps);

// As CorrectlyRoundedSineAndCosine, the fast road trusted only that far:
// wider, more arguments take the precise roads.
SineAndCosine SineAndCosineWithFastBound(long double x, std::uint64_t fast_error_ulps);

}  // namespace sine_rounding

}  // namespace cintrelle
