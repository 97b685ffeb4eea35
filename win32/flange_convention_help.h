// Le développé's help on Windows: how the flanges are measured, said and
// drawn by the GDI canvas (window/flange_convention_picture.h), as the Linux
// dialog's help. Modal.
#pragma once

#include <windows.h>

namespace cintrelle::win32 {

// `owner` and `window` wait until it is closed.
void ShowFlangeConventionHelp(HWND owner, HWND window);

}  // namespace cintrelle::win32
