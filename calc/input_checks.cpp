#include "calc/input_checks.h"

#include "calc/errors.h"

namespace cintrelle {

void CheckDie(std::int32_t die) {
  if (die <= 0) throw ImpossibleInput(texts::Key::kDieNotPositive);
}

void CheckYieldStrength(Real re) {
  if (re <= 0) throw ImpossibleInput(texts::Key::kYieldStrengthNotPositive);
}

void CheckThickness(Real thickness) {
  if (thickness <= 0) throw ImpossibleInput(texts::Key::kThicknessNotPositive);
}

void CheckInnerRadius(Real radius) {
  if (radius < 0) throw ImpossibleInput(texts::Key::kInnerRadiusNegative);
}

void CheckBendAngle(Real angle) {
  if (angle <= 0 || angle > 180) {
    throw ImpossibleInput(texts::Key::kBendAngleOutOfRange);
  }
}

void CheckBentLength(Real millimetres) {
  if (millimetres <= 0) throw ImpossibleInput(texts::Key::kBentLengthNotPositive);
}

void CheckElongation(Real elongation) {
  if (elongation < 0) throw ImpossibleInput(texts::Key::kElongationNegative);
}

}  // namespace cintrelle
