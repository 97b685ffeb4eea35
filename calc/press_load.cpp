#include "calc/press_load.h"

namespace cintrelle {

Real TensileForce(Real Rm, Real e, Real millimetres, std::int32_t V) {
  return 1.42L * Rm * e * e * millimetres / V / kNewtonsPerTonne;
}

// Divided by L / 1000, not multiplied by 1000 / L: 1000 mm is exactly 1 m, as
// in the recalculation.
Real LoadPerMetre(Real force, Real millimetres) { return force / (millimetres / 1000); }

}  // namespace cintrelle
