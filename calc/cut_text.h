// The text of a result cut, not rounded, to the decimals shown, as the
// recalculation writes its results.
#pragma once

#include <string>

#include "calc/number_text.h"
#include "calc/real.h"

namespace cintrelle {

// FormatReal(Truncate(x × n) / n) for n = 1, 10 or 100, with the faults of
// x × n. Written from the integer Truncate(x × n) when it has at most 15
// digits, as FormatReal would write the quotient.
//   CutText(9.79, 1) -> "9"     CutText(-0.0277, 100) -> "-0.02"
//   CutText(-0.04, 10) -> "0"   CutText(56/10, 10) -> "5.6"
std::string CutText(Real x, int n, const NumberFormat& format);

}  // namespace cintrelle
