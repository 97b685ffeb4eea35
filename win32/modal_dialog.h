// What the window's dialogs (the chart, le développé) share: their window
// class and their font; and the chart's modal loop, which keeps the window
// waiting.
#pragma once

#include <windows.h>

#include <string>

namespace cintrelle::win32 {

// Registers a dialog's window class once per name: the arrow cursor and the
// dialog face's colour.
void RegisterDialogClass(const wchar_t* name, WNDPROC procedure);

// The desktop's message font at these dots per inch; the caller deletes it.
HFONT CreateMessageFont(UINT dpi);

// Where a window of this outer size stands: over `owner`'s middle, within
// the work area of its monitor.
POINT PlaceOver(HWND owner, int width, int height);

// A control's whole text.
std::wstring ControlText(HWND control);

// Shows `dialog`, focuses `focus` and runs the messages until `done`, the
// owner disabled meanwhile; a quit asked for on the way is passed on.
void RunModal(HWND owner, HWND dialog, HWND focus, const bool& done);

}  // namespace cintrelle::win32
