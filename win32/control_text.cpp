/*
 * Reads a control's text and measures texts in the device context's selected font.
 */
#include "win32/control_text.h"

#include <algorithm>

namespace cintrelle::win32 {

std::wstring ControlText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  // The count returned leaves out the closing zero, so resizing drops it; a failure gives an empty
  // text.
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

SIZE TextSize(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

int WrappedHeight(HDC dc, const std::wstring& text, int width) {
  if (text.empty()) return 0;
  // Keeps a zero or negative width from reaching DrawTextW.
  RECT room{0, 0, std::max(width, 1), 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
  return room.bottom;
}

}  // namespace cintrelle::win32
