// The recalculation: reads the window's inputs, each checked as it is read
// (calc/input_checks.h), looks up the radius of the chosen die, computes the
// dies that suit the thickness, the seven results and the two warning
// colours, and writes them, truncated for display, into their fields; then
// remembers what it read and wrote (window/stale_marks.h).
//
// It is the change handler of the chosen die and runs every time that text
// changes; the thickness arrows, a change of length and Enter run it too. A
// die of the table writes its radius first. A failure (an unreadable text,
// an impossible input, a floating-point fault) ends the run before any
// result or colour is written: what was shown before stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/number_text.h"
#include "window/window_fields.h"

namespace cintrelle {

// The radius a die of the table writes into the radius box; nothing for a
// die outside the table, which takes the box's own text.
std::optional<std::string> TableRadiusText(std::int32_t die, const NumberFormat& format);

void Recalculate(WindowFields& f, const NumberFormat& format);

}  // namespace cintrelle
