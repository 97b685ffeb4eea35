/*
 * Gives dialogs a window class, a font and a modal loop. The loop ends when the dialog's own code
 * sets the flag that RunModal holds by reference, so the flag must outlive the call.
 */
#include "win32/modal_dialog.h"

namespace cintrelle::win32 {

void RegisterDialogClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (GetClassInfoExW(instance, name, &c)) return;
  c.cbSize = sizeof c;
  c.lpfnWndProc = procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  c.lpszClassName = name;
  RegisterClassExW(&c);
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
  while (!done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab, Enter and Escape as in any dialog.
    if (IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // This loop has consumed the quit message, so it is posted again for the outer one.
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  EnableWindow(owner, TRUE);
}

}  // namespace cintrelle::win32
