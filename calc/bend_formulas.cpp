#include "calc/bend_formulas.h"

#include "calc/angles.h"

namespace cintrelle {

Real BendingForce(Real Re, Real e, Real L, std::int32_t V) {
  if (V == 0) return 0.0L;
  return Re * 0.25L * e * e * L / V;
}

Real MinimumFlange(std::int32_t V) { return Real(V) / 1.414L; }

double NeutralFibre(std::int32_t V, Real e) { return ToDouble((Real(V) * 0.016L / e + 0.22L) * e); }

namespace {

// D, and its first term: the flanges' outer faces to the sharp.
struct DeductionTerms {
  Real left;
  double deduction;
};

DeductionTerms WorkOutDeduction(std::int32_t V, Real e, Real Ri, Real alpha) {
  const Real a = Abs(alpha);
  const double k = NeutralFibre(V, e);
  Real left;
  if (a >= 90) {
    const Real t = TangentOfDegrees(a / 2);
    left = (Ri + e) * 2 / t;
  } else {
    left = (Ri + e) * 2;
  }
  const Real arc = (Ri + k) * kPi * (90 - a / 2) / 90;
  return {left, ToDouble(left - arc)};
}

}  // namespace

double BendDeduction(std::int32_t V, Real e, Real Ri, Real alpha) {
  return WorkOutDeduction(V, e, Ri, alpha).deduction;
}

DeductionAndSetback BendDeductionAndSetback(std::int32_t V, Real e, Real Ri, Real alpha) {
  const DeductionTerms terms = WorkOutDeduction(V, e, Ri, alpha);
  return {terms.deduction, terms.left / 2};
}

Real PunchDepth(std::int32_t V, Real e, Real Ri, Real a) {
  const Real h = a / 2;
  // The tangent term first: at a = 0 it is the division that faults.
  const auto [s, tangent] = SineAndTangentOfDegrees(h);
  const Real T = V / (tangent * 2);
  const Real X = (s - 1) * (Ri + e);
  return X / s + T;
}

Real AngularCorrection(std::int32_t V, Real e, Real Ri, Real alpha) {
  const Real above = alpha + 1;
  const Real below = alpha - 1;
  const Real p_above = PunchDepth(V, e, Ri, above);
  const Real p_below = PunchDepth(V, e, Ri, below);
  return (p_above - p_below) / 2;
}

Real DeformationRate(Real e, Real Ri) { return e / (Ri * 2 + e) * 100; }

Real ThicknessReduction(Real e, Real Ri) {
  const Real q = Ri / e;
  return 2.3661L * q * q + 0.5393L * q + 0.0371L;
}

}  // namespace cintrelle
