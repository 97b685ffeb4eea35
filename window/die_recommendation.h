// The die recommendation: the dies that suit the thickness shown
// (calc/suitable_dies.h) are listed into the recommended dies, joined by
// " - ", and the widest of them is written as the chosen die.
//
// It runs no recalculation: the die is written without notice, and the
// caller recalculates once for it. Returns the table position of the die
// written, 0 when no die suits the thickness (no thickness step is such).
#pragma once

#include <string>

#include "calc/number_text.h"
#include "calc/real.h"
#include "window/window_fields.h"

namespace cintrelle {

// The recommended dies' text for a thickness: the suitable widths joined by
// " - ", empty when none suits.
//   1 -> "6 - 8"   2 -> "12 - 16"   50 -> "500"   200 -> ""
std::string RecommendedDiesText(Real thickness);

int RecommendDies(WindowFields& f, const NumberFormat& format);

}  // namespace cintrelle
