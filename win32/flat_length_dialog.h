// The "Développé" dialog: rows of outer dimensions and the angles between
// them, worked out live on the window's die, thickness and radius: each
// bend's ΔL and the flat length, or why there is none.
#pragma once

#include <windows.h>

#include "window/calculator_window.h"

namespace cintrelle::win32 {

void ShowFlatLengthDialog(HWND owner, CalculatorWindow& window);

}  // namespace cintrelle::win32
