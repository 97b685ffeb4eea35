#include "window/recalculation.h"

#include <string>

#include "calc/bend_formulas.h"
#include "calc/cut_text.h"
#include "calc/die_table.h"
#include "calc/input_checks.h"
#include "calc/number_text.h"
#include "window/die_recommendation.h"

namespace cintrelle {

namespace {

// Everything one run shows, computed before any of it is written.
struct Results {
  std::string dies, force, flange, deduction, depth, correction, rate, reduction;
  Color force_color, rate_color;
};

}  // namespace

std::optional<std::string> TableRadiusText(std::int32_t die, const NumberFormat& format) {
  const int position = DiePositionOf(die);
  if (position == 0) return std::nullopt;
  return FormatReal(DieRadiusAt(position), format);
}

void Recalculate(WindowFields& f, const NumberFormat& format) {
  const std::int32_t V = ReadInteger(f.chosen_die.Text());
  CheckDie(V);
  // The radius belongs to the die: it is written even if a later step fails.
  if (const std::optional<std::string> radius = TableRadiusText(V, format)) {
    f.inner_radius.SetText(*radius);
  }

  const Real Re = ReadReal(f.yield_strength.Text(), format);
  CheckYieldStrength(Re);
  const Real e = ReadReal(f.thickness.Text(), format);
  CheckThickness(e);
  const Real Ri = ReadReal(f.inner_radius.Text(), format);
  CheckInnerRadius(Ri);
  const Real alpha = ReadReal(f.bend_angle.Text(), format);
  CheckBendAngle(alpha);
  const Real millimetres = ReadReal(f.bent_length.Text(), format);
  CheckBentLength(millimetres);
  // Divided, not multiplied by 0.001: 1000 mm must be exactly 1 m.
  const Real L = millimetres / 1000;

  // The warnings compare the values before truncation.
  Results r;
  r.dies = RecommendedDiesText(e);
  const Real F = BendingForce(Re, e, L, V);
  r.force = CutText(F, 1, format);
  r.force_color = F >= 50 ? kRed : kPurple;
  r.flange = CutText(MinimumFlange(V), 10, format);
  r.deduction = CutText(-Real(BendDeduction(V, e, Ri, alpha)), 10, format);
  r.depth = CutText(PunchDepth(V, e, Ri, alpha), 100, format);
  r.correction = CutText(AngularCorrection(V, e, Ri, alpha), 100, format);
  const Real N = DeformationRate(e, Ri);
  r.rate = CutText(N, 1, format);
  const Real A = ReadReal(f.elongation.Text(), format);
  CheckElongation(A);
  r.rate_color = A - N > 0 ? kPurple : kRed;
  r.reduction = CutText(ThicknessReduction(e, Ri), 10, format);

  // Every step succeeded: the window shows the results of one set of inputs,
  // never a mix of new and old, and marks them once they are all written.
  f.stale_marks.Hold(true);
  f.recommended_dies.SetText(r.dies);
  f.bending_force.SetText(r.force);
  f.bending_force.SetColor(r.force_color);
  f.minimum_flange.SetText(r.flange);
  f.bend_deduction.SetText(r.deduction);
  f.punch_depth.SetText(r.depth);
  f.angular_correction.SetText(r.correction);
  f.deformation_rate.SetText(r.rate);
  f.deformation_rate.SetColor(r.rate_color);
  f.thickness_reduction.SetText(r.reduction);
  f.stale_marks.Hold(false);
  f.stale_marks.Remember(f);
  f.stale_marks.Show(f);
}

}  // namespace cintrelle
