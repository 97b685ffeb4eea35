#include "calc/bend_formulas.h"

#include "calc/maths.h"

namespace cintrelle {

Real force_pliage(Real Re, Real e, Real L, std::int32_t V) {
  if (V == 0) return 0.0L;
  return Re * 0.25L * e * e * L / V;
}

Real bord_mini(std::int32_t V) { return Real(V) / 1.414L; }

double fibre_neutre(std::int32_t V, Real e) { return ToDouble((Real(V) * 0.016L / e + 0.22L) * e); }

double calcul_deltaL(std::int32_t V, Real e, Real Ri, Real alpha) {
  const Real a = Abs(alpha);
  const double k = fibre_neutre(V, e);
  Real left;
  if (a >= 90) {
    const Real t = tan_deg(a / 2);
    left = (Ri + e) * 2 / t;
  } else {
    left = (Ri + e) * 2;
  }
  const Real arc = (Ri + k) * kPi * (90 - a / 2) / 90;
  return ToDouble(left - arc);
}

Real profondeur(std::int32_t V, Real e, Real Ri, Real a) {
  const Real h = a / 2;
  // The tangent term first: at a = 0 it is the division that faults.
  const Real T = V / (tan_deg(h) * 2);
  const Real s = sin_deg(h);
  const Real X = (s - 1) * (Ri + e);
  return X / s + T;
}

Real correction_angulaire(std::int32_t V, Real e, Real Ri, Real alpha) {
  const Real above = alpha + 1;
  const Real below = alpha - 1;
  const Real p_above = profondeur(V, e, Ri, above);
  const Real p_below = profondeur(V, e, Ri, below);
  return (p_above - p_below) / 2;
}

Real taux_deformation(Real e, Real Ri) { return e / (Ri * 2 + e) * 100; }

Real reduction_epaisseur(Real e, Real Ri) {
  const Real q = Ri / e;
  return 2.3661L * q * q + 0.5393L * q + 0.0371L;
}

}  // namespace cintrelle
