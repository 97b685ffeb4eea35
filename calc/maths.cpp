#include "calc/maths.h"

#include <cmath>

namespace cintrelle {

namespace {
constexpr long double kUnreducible = 0x1p63L;
}  // namespace

long double Sine(long double x) { return std::fabs(x) >= kUnreducible ? 0.0L : std::sin(x); }

long double Cosine(long double x) { return std::fabs(x) >= kUnreducible ? 0.0L : std::cos(x); }

Real deg_vers_rad(Real x) { return Real(kPi) * x / 180; }

Real tan_rad(Real x) {
  if (x.value() == kGuardHalfPi || x.value() == kGuardThreeHalfPi) return kGuardTangent;
  const Real sine = Sine(x.value());
  const Real cosine = Cosine(x.value());
  return sine / cosine;
}

Real tan_deg(Real x) { return tan_rad(deg_vers_rad(x)); }

Real sin_deg(Real x) { return Sine(deg_vers_rad(x).value()); }

}  // namespace cintrelle
