// Le développé: the flat blank length of a part of n flanges and n − 1 bends,
// on the window's own arithmetic.
//
// The die, the thickness and the radius are read as the recalculation reads
// them (a die of the table gives the radius the window would write for it,
// read back; another die takes the radius box's text), each checked as it
// is read. Then every outer dimension c1 … cn, left to right, then every
// bend angle a1 … a(n−1). Each bend takes off the window's own ΔL, and
//   L = c1 + δ1 + c2 + δ2 + … + δ(n−1) + cn,   δi = −D(V, e, Ri, ai)
// added left to right, every addition checked. Each δ and L are shown cut to
// tenths, as the DeltaL box. Nothing is written into the window.
//
// Every flange must hold its bends: what stands straight of it, its
// dimension less the setback of each bend beside it, (ci − s(i−1)) − si, may
// not be negative. It is worked out after every ΔL and before the sum; a
// flange that ends exactly where its bends start leaves a rounding's worth,
// within ci × 10⁻⁹, which counts as 0. So no part that passes has a flat
// length of 0 or less.
//
// A bend the shop measured (window/measured_deductions.h) takes the measured
// ΔL in place of the formula's; its setbacks stay the formula's, so that the
// flanges are held to their bends as before. The dimensions and the measured
// ΔL are then added as the decimals they were typed as, exactly, and rounded
// once (calc/decimal_sum.h), then the formula's ΔL of the other bends left to
// right: a test piece worked out on the ΔL measured from it gives back its
// blank as typed. A measured ΔL is checked by no arc, so a total of 0 or
// less is refused: "Le développé doit être supérieur à 0 mm".
//
//   e 2, V 16 (Ri 2.6), 50 / 100 / 50, 90° and 90°
//       δ "-4" and "-4", L 200 + 2 δ: "191.9"
//   the same, 180° for the second bend     δ "-4" and "0": the flat sheet
//                                           adds nothing
//   "0" as the second dimension            "La cote 2 doit être supérieure
//                                           à 0 mm"
//   "200" as the first angle               "L'angle du pli 1 doit être
//                                           supérieur à 0 et inférieur ou
//                                           égal à 180 degrés"
//   one dimension alone                    "Un développé demande au moins
//                                           deux cotes"
//   50 / 9 / 50, 90° and 90°: 9 − 2 × 4.6  "La cote 2 est plus courte que
//                                           ses plis"
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/real.h"
#include "window/measured_deductions.h"
#include "window/window_fields.h"

namespace cintrelle {

struct FlatLength {
  // The values read and worked out, for a drawing of the part.
  long double thickness = 0;
  long double radius = 0;
  std::vector<long double> dimensions;
  std::vector<long double> angles;
  std::vector<long double> deductions;  // δi, not cut
  // Whether each bend's δ is the shop's measured one; empty when none is.
  std::vector<bool> measured;
  std::vector<long double> setbacks;   // one per bend (calc/bend_formulas.h)
  std::vector<long double> straights;  // one per flange, never negative
  long double total = 0;
  // As shown.
  std::vector<std::string> deduction_texts;
  std::string total_text;

  bool Measured(std::size_t bend) const { return bend < measured.size() && measured[bend]; }
};

// A flange shorter than the bends beside it take.
class FlangeTooShort : public ImpossibleInput {
 public:
  explicit FlangeTooShort(std::size_t flange);  // counted from 0
};

// The radius text the développé reads: for a die of the table, its radius as
// the window writes it into the radius box; for another die, or a die text
// that does not read, the radius box's text.
std::string RadiusTextRead(const WindowFields& window, const NumberFormat& format);

// Throws the failure's Exception, whose message is shown once, without a
// figure. The number of angles must be one fewer than the dimensions.
FlatLength WorkOutFlatLength(const WindowFields& window, const std::vector<std::string>& dimensions,
                             const std::vector<std::string>& angles, const NumberFormat& format,
                             const MeasuredDeductions& measured = {});

}  // namespace cintrelle
