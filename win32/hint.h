// A control's hint: the tooltip the desktop shows when the pointer rests on
// it, for the main window and the dialogs alike.
#pragma once

#include <windows.h>

#include <string_view>

namespace cintrelle::win32 {

// `tooltips` is a tooltip control of `owner`, the control's parent; an empty
// hint adds nothing.
void AddHint(HWND tooltips, HWND owner, HWND control, std::string_view hint);

}  // namespace cintrelle::win32
