#include "calc/floating_point.h"

#include <cfenv>

#include "calc/x87_state.h"

namespace cintrelle {

void InitialiseFloatingPoint() {
  x87::SetControlWord(x87::kCalculatorControlWord);
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);  // the SSE unit's rounding too
}

}  // namespace cintrelle
