// What the "Développé" dialog shows, copies and prints: the rows as the user
// typed them, the window's figures as its boxes hold them, and the flat
// length worked out by the model's rule, or the failure's text.
//
// The clipboard text is one line per row, caption, text and unit separated
// by tabs, in the order of the rows, then the total; each bend its angle and
// direction, then its DeltaL. A failure puts its message in a fourth column
// of the total's line, with no figure anywhere:
//
//   Cote 1<TAB>50<TAB>mm
//   Pli 1<TAB>90<TAB>d°<TAB>vers le haut
//   DeltaL du pli 1<TAB>-4<TAB>mm
//   Cote 2<TAB>100<TAB>mm
//   ...
//   Développé<TAB>191.9<TAB>mm
//
// With a shop that holds measured deductions, each DeltaL says where it
// comes from in a fourth column, as the page does: "mesuré" (the shop's, for
// the material chosen) or "calculé" (the formula's). Without, the text is as
// it was:
//
//   DeltaL du pli 1<TAB>-4.1<TAB>mm<TAB>mesuré
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "window/application.h"
#include "window/bend_direction.h"
#include "window/flat_length.h"
#include "window/shop.h"
#include "window/window_fields.h"

namespace cintrelle {

struct PartRows {
  std::vector<std::string> dimensions;
  std::vector<std::string> angles;        // one fewer than the dimensions
  std::vector<BendDirection> directions;  // one per angle
  // The material chosen, of either table: the shop's measured deductions
  // for it apply; empty, none.
  std::string material = {};
};

struct FlatLengthSheet {
  PartRows rows;
  // The window's figures, as its boxes hold them.
  std::string thickness, die, yield_strength, elongation;
  std::optional<FlatLength> part;  // none when the rule failed
  ErrorText failure;               // the failure as the error box would say it
  bool flange_too_short = false;   // the failure is a flange its bends do not fit
  bool sources_said = false;       // the shop holds measured deductions
  NumberFormat format;

  // The radius the rule took, as the window writes it; empty on failure.
  std::string RadiusText() const;
  // A value read by the rule, as the window writes it.
  std::string Written(long double value) const;
  // Where the bend's DeltaL comes from, as the copied text and the page say
  // it: "mesuré" or "calculé"; empty when the sources are not said or the
  // rule failed.
  std::string SourceText(std::size_t bend) const;
};

// Works the rows out on the window's die, thickness and radius, with the
// shop's measured deductions for the rows' material when a shop is given;
// never throws a calculation's failure, which it keeps in the sheet.
FlatLengthSheet WorkOutSheet(const WindowFields& window, const NumberFormat& format, PartRows rows,
                             const Shop* shop = nullptr);

std::string SheetText(const FlatLengthSheet& sheet);

}  // namespace cintrelle
