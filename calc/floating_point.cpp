#include "calc/floating_point.h"

#include <fpu_control.h>

#include <cfenv>

namespace cintrelle {

void InitialiseFloatingPoint() {
  fpu_control_t word = _FPU_DEFAULT;  // all exceptions masked
  word = static_cast<fpu_control_t>(
      (word & ~static_cast<fpu_control_t>(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED |
      _FPU_RC_NEAREST);
  _FPU_SETCW(word);
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
}

}  // namespace cintrelle
