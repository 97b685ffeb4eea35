// The recalculation: reads the window's inputs, looks up the radius of the
// chosen die, computes the seven results and writes each one, truncated for
// display, into its field, setting the two warning colours on the way.
//
// It is the change handler of the chosen-die field `ed_ve` and runs every
// time that text changes. A failure (an unreadable text, a floating-point
// fault) ends it where it arises: what was written before stays, nothing
// after it is written.
#pragma once

#include "window/cintrelle_fields.h"

namespace cintrelle {

void recalcul(CintrelleFields& f);

}  // namespace cintrelle
