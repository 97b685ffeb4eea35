#include "win32/chart_dialog.h"

namespace cintrelle::win32 {

void ShowChartDialog(HWND /*owner*/, BendingChart /*chart*/) {}

}  // namespace cintrelle::win32
