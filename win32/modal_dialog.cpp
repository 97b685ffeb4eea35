/*
 * Gives dialogs their common groundwork, from a window class and a place over the owner to a loop
 * that keeps the owner disabled until the dialog is done. Design sizes are at 96 DPI and scaled to
 * the DPI passed in. Nothing is kept between calls: the caller deletes the font it receives, after
 * the controls using it are gone.
 */
#include "win32/modal_dialog.h"

#include <algorithm>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

void RegisterDialogClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // Makes repeated calls harmless: the first procedure registered under a name stays.
  if (GetClassInfoExW(instance, name, &c)) return;
  c.cbSize = sizeof c;
  c.lpfnWndProc = procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  c.lpszClassName = name;
  RegisterClassExW(&c);
}

RECT PlaceOverOwner(HWND owner, int width, int height, DWORD style, DWORD ex_style, UINT dpi,
                    int margin_x, int margin_y) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT work = monitor.rcWork;
  RECT outer{0, 0, MulDiv(width, static_cast<int>(dpi), 96),
             MulDiv(height, static_cast<int>(dpi), 96)};
  AdjustWindowRectExForDpi(&outer, style, FALSE, ex_style, dpi);
  const int w = std::min<int>(outer.right - outer.left, work.right - work.left - margin_x);
  const int h = std::min<int>(outer.bottom - outer.top, work.bottom - work.top - margin_y);
  RECT beside{};
  GetWindowRect(owner, &beside);
  // Centres on the owner: edges at 100 and 900 with a width of 600 give 200. The inner max keeps
  // clamp's upper bound from falling below its lower one.
  const int x = std::clamp<int>((beside.left + beside.right - w) / 2, work.left,
                                std::max<int>(work.left, work.right - w));
  const int y = std::clamp<int>((beside.top + beside.bottom - h) / 2, work.top,
                                std::max<int>(work.top, work.bottom - h));
  return {x, y, x + w, y + h};
}

HWND MakeControl(HWND parent, const wchar_t* kind, const std::string& text, DWORD style, HFONT font,
                 int id, DWORD ex_style) {
  HWND control = CreateWindowExW(
      ex_style, kind, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void RaiseDialog(HWND dialog) {
  if (dialog == nullptr) return;
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetForegroundWindow(dialog);
  SetActiveWindow(dialog);
}

HFONT CreateMessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

void RunModal(HWND owner, HWND dialog, HWND focus, const bool& done) {
  EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOW);
  SetFocus(focus);
  MSG message{};
  // `done` is a reference, set while a message is being handled.
  while (!done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The quit message was consumed here, so it is posted again for the outer loop.
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  // Enabled before the caller destroys the dialog, so Windows can activate the owner again.
  EnableWindow(owner, TRUE);
}

}  // namespace cintrelle::win32
