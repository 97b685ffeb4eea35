// The angle functions. Angles are in degrees at every interface; radians
// exist only in here.
#pragma once

#include "calc/real.h"

namespace cintrelle {

// The extended value nearest π.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
// The two tangent guards: exactly half of that π, and the extended value
// nearest 3π/2 (also 3 × π / 2 rounded).
inline constexpr long double kGuardHalfPi = kPi / 2;
inline constexpr long double kGuardThreeHalfPi = 4.71238898038468985769396507491925432L;
// What the tangent returns on a guard: far beyond any shown digit, finite.
inline constexpr long double kGuardTangent = 1E1000L;

// (π × x) / 180: with this order 90° lands bit for bit on the π/2 guard and
// 270° on the 3π/2 guard.
Real DegreesToRadians(Real x);

// sin x / cos x, except exactly on the two guards where it returns 1E1000.
Real TangentOfRadians(Real x);

Real TangentOfDegrees(Real x);
Real SineOfDegrees(Real x);

// Both of the above for one angle, from one sine and cosine: the same values,
// and the tangent's fault if it has one.
struct SineAndTangent {
  Real sine;
  Real tangent;
};
SineAndTangent SineAndTangentOfDegrees(Real x);

// The extended sine and cosine; 0 for magnitudes of 2^63 or more, which the
// floating-point unit cannot reduce.
long double Sine(long double x);
long double Cosine(long double x);

}  // namespace cintrelle
