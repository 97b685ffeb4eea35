// What the dialogs measure and read of their controls' texts.
#pragma once

#include <windows.h>

#include <string>

#include "window/colors.h"

namespace cintrelle::win32 {

std::wstring ControlText(HWND control);

// The size of a text on one line, in the font selected.
SIZE TextSize(HDC dc, const std::wstring& text);

// The height a text takes, wrapped to a width, in the font selected.
int WrappedHeight(HDC dc, const std::wstring& text, int width);

inline COLORREF ToColorRef(Color c) { return RGB(c.r, c.g, c.b); }

// WM_CTLCOLORSTATIC's answer for a static whose text is in `color` on the
// dialog's face: a failure's red.
inline LRESULT TextOnDialogFace(WPARAM dc, Color color) {
  SetTextColor(reinterpret_cast<HDC>(dc), ToColorRef(color));
  SetBkColor(reinterpret_cast<HDC>(dc), GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace cintrelle::win32
