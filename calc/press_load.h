// The force a press brake needs from the material's tensile strength, as the
// press makers' charts and press controls work it out, and the load it puts
// on each metre of the tools. The window's own force, on the yield strength
// (calc/bend_formulas.h), stays as it is; this one is held beside it when a
// bend is checked against a press and its tools.
//
// e the thickness (mm), L the bent length (mm), V the die width (mm), Rm the
// tensile strength (N/mm²). Each evaluated in the order written, every
// operation checked (calc/real.h).
//
//   Rm 450, e 2, V 16, L 1000   16.28997 t   (shown 16.2)
//   Rm 750, e 2, V 16, L 3000   81.44983 t   (shown 81.4; the window: 43.2 on Re 230)
//   load of 81.44983 t over 3000 mm          27.14994 t/m
#pragma once

#include <cstdint>

#include "calc/real.h"

namespace cintrelle {

// N per tonne-force.
inline constexpr long double kNewtonsPerTonne = 9806.65L;

// F_Rm in tonnes: 1.42 × Rm × e × e × L / V / 9806.65, the usual rule for a
// 90° air bend on a die of about 8 e.
Real TensileForce(Real Rm, Real e, Real millimetres, std::int32_t V);

// The load per metre of tool in t/m: force / (L / 1000).
Real LoadPerMetre(Real force, Real millimetres);

}  // namespace cintrelle
