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

}  // namespace cintrelle::win32
