// The checks of the bend's inputs, each made right after the input is read:
// a value no press brake can have fails with its message instead of giving
// an impossible figure. The error box adds the final ".".
//
//   input        fails when      message
//   die V        V ≤ 0           Le vé choisi doit être supérieur à 0 mm
//   Re           Re ≤ 0          Re doit être supérieure à 0 N/mm²
//   thickness e  e ≤ 0           L'épaisseur doit être supérieure à 0 mm
//   radius Ri    Ri < 0          Le rayon intérieur ne peut pas être négatif
//   angle α      α ≤ 0, α > 180  L'angle du pli doit être supérieur à 0 et
//                                inférieur ou égal à 180 degrés
//   length (mm)  L ≤ 0           La longueur pliée doit être supérieure à 0 mm
//   A%           A < 0           A% ne peut pas être négatif
//
// "-0" is read as a zero and fails as one; a radius of 0 (a sharp bend) and
// an angle of 180 (a flat sheet) pass.
#pragma once

#include <cstdint>

#include "calc/real.h"

namespace cintrelle {

void CheckDie(std::int32_t die);
void CheckYieldStrength(Real re);
void CheckThickness(Real thickness);
void CheckInnerRadius(Real radius);
void CheckBendAngle(Real angle);
void CheckBentLength(Real millimetres);
void CheckElongation(Real elongation);

}  // namespace cintrelle
