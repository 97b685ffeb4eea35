// The bend formulas. Pure functions of numbers, each evaluated in exactly the
// order written: the tangent guards compare bit for bit, and a result that
// lands on a truncation boundary shows differently if its last bits differ.
// A fault (DivisionByZero, InvalidOperation, Overflow) ends the formula at the
// operation where it happens.
//
// V is the die width (mm, exact integer), e the thickness (mm), Ri the inner
// radius (mm), alpha the angle between the two inner faces of the bend
// (degrees, 180 for a flat sheet), L the bent length (m), Re the yield
// strength (N/mm²).
#pragma once

#include <cstdint>

#include "calc/real.h"

namespace cintrelle {

// Bending force F in tonnes: Re × 0.25 × e × e × L / V, 0 when V is 0.
Real BendingForce(Real Re, Real e, Real L, std::int32_t V);

// Minimum flange b in mm: V / 1.414.
Real MinimumFlange(std::int32_t V);

// The neutral-fibre term k = ((V × 0.016) / e + 0.22) × e, rounded to double.
double NeutralFibre(std::int32_t V, Real e);

// Bend deduction D in mm, a double (the window shows −D):
//   a ≥ 90: 2 (Ri + e) / tan(a/2) − (Ri + k) π (90 − a/2) / 90
//   a < 90: 2 (Ri + e)           − (Ri + k) π (90 − a/2) / 90
// with a = |alpha| and the neutral-fibre term k = 0.016 V + 0.22 e rounded
// to double.
double BendDeduction(std::int32_t V, Real e, Real Ri, Real alpha);

// D as above, and the bend's setback in mm: how far each flange's outer face
// runs from the virtual sharp (an acute bend: from the outer tangent) to
// where the bend starts. The setback is half the first term of D, bit for
// bit, in extended, from the same tangent:
//   a ≥ 90: (Ri + e) / tan(a/2)
//   a < 90: Ri + e
// It cannot fault once D has not.
struct DeductionAndSetback {
  double deduction;
  Real setback;
};
DeductionAndSetback BendDeductionAndSetback(std::int32_t V, Real e, Real Ri, Real alpha);

// Punch depth P(a) in mm: V / (2 tan(a/2)) + (sin(a/2) − 1)(Ri + e) / sin(a/2).
// The angle keeps its sign.
Real PunchDepth(std::int32_t V, Real e, Real Ri, Real a);

// Angular correction Ca in mm per degree: (P(alpha + 1) − P(alpha − 1)) / 2.
Real AngularCorrection(std::int32_t V, Real e, Real Ri, Real alpha);

// Deformation rate of the outer fibre N in %: e / (2 Ri + e) × 100.
Real DeformationRate(Real e, Real Ri);

// Thickness reduction R in %: 2.3661 q² + 0.5393 q + 0.0371 with q = Ri / e.
Real ThicknessReduction(Real e, Real Ri);

}  // namespace cintrelle
