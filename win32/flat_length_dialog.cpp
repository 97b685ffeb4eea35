#include "win32/flat_length_dialog.h"

namespace cintrelle::win32 {

void ShowFlatLengthDialog(HWND /*owner*/, CalculatorWindow& /*window*/) {}

}  // namespace cintrelle::win32
