// What the window's dialogs (the chart, le développé, l'atelier's) share:
// their window class, their place and their font; and the chart's modal loop, which keeps the
// window waiting.
#pragma once

#include <windows.h>

#include <string>

namespace cintrelle::win32 {

// Registers a dialog's window class once per name: the arrow cursor and the
// dialog face's colour.
void RegisterDialogClass(const wchar_t* name, WNDPROC procedure);

// Where a dialog of this client size (design pixels at `dpi`) stands: over
// its owner's middle, within the work area of the owner's monitor less the
// margins; its outer rectangle.
RECT PlaceOverOwner(HWND owner, int width, int height, DWORD style, DWORD ex_style, UINT dpi,
                    int margin_x = 0, int margin_y = 0);

// A control of a dialog, in the dialog's font, its size set by its layout.
HWND MakeControl(HWND parent, const wchar_t* kind, const std::string& text, DWORD style, HFONT font,
                 int id = 0, DWORD ex_style = 0);

// A dialog that is not modal brought forward and activated.
void RaiseDialog(HWND dialog);

// The desktop's message font at these dots per inch; the caller deletes it.
HFONT CreateMessageFont(UINT dpi);

// Shows `dialog`, focuses `focus` and runs the messages until `done`, the
// owner disabled meanwhile; a quit asked for on the way is passed on.
void RunModal(HWND owner, HWND dialog, HWND focus, const bool& done);

}  // namespace cintrelle::win32
