/*
 * Registers a control with the tooltip, which subclasses it to see the mouse itself, so the owner
 * has no mouse messages to relay.
 */
#include "win32/hint.h"

#include <commctrl.h>

#include <string>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

void AddHint(HWND tooltips, HWND owner, HWND control, std::string_view hint) {
  if (hint.empty()) return;
  std::wstring text = Wide(hint);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  // With TTF_IDISHWND, the id is the control's handle.
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text.data();  // copied by the control
  SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace cintrelle::win32
