// The die recommendation: from the thickness in `ed_ep`, the window of
// suitable die widths; every die of the table inside it is listed into
// `Ed_veconseil`, and the widest one is left in `ed_ve`.
//
//   thickness e       suitable widths W
//   e ≥ 15            10 e   ≤ W ≤ 13.5 e
//   3 < e < 15        7.5 e  ≤ W ≤ 12 e
//   1 < e ≤ 3         6 e    ≤ W ≤ 8.4 e
//   e ≤ 1             6      ≤ W ≤ 8
//
// The narrowest suitable die is written into `ed_ve` first (with its radius
// into `Ed_ri`), then the widest: each write that changes the text runs the
// recalculation inside it. A failing recalculation shows its own error box
// and the recommendation goes on.
#pragma once

#include "window/cintrelle_fields.h"

namespace cintrelle {

void conseil_ve(CintrelleFields& f);

}  // namespace cintrelle
