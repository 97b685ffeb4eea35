#include "calc/input_checks.h"

#include "calc/errors.h"

namespace cintrelle {

void CheckDie(std::int32_t die) {
  if (die <= 0) throw ImpossibleInput("Le vé choisi doit être supérieur à 0 mm");
}

void CheckYieldStrength(Real re) {
  if (re <= 0) throw ImpossibleInput("Re doit être supérieure à 0 N/mm²");
}

void CheckThickness(Real thickness) {
  if (thickness <= 0) throw ImpossibleInput("L'épaisseur doit être supérieure à 0 mm");
}

void CheckInnerRadius(Real radius) {
  if (radius < 0) throw ImpossibleInput("Le rayon intérieur ne peut pas être négatif");
}

void CheckBendAngle(Real angle) {
  if (angle <= 0 || angle > 180) {
    throw ImpossibleInput(
        "L'angle du pli doit être supérieur à 0 et inférieur ou égal à 180 degrés");
  }
}

void CheckBentLength(Real millimetres) {
  if (millimetres <= 0) throw ImpossibleInput("La longueur pliée doit être supérieure à 0 mm");
}

void CheckElongation(Real elongation) {
  if (elongation < 0) throw ImpossibleInput("A% ne peut pas être négatif");
}

}  // namespace cintrelle
