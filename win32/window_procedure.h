// One window procedure for every window of ours, the main window and each
// dialog: the object that answers a window is handed to CreateWindowExW as
// its creation parameter, kept with the window from WM_NCCREATE on (the
// first message a window gets), and every message goes to its Receive.
// Messages sent before WM_NCCREATE, and after WM_NCDESTROY, get the
// system's own answer.
//
//   class Dialog {
//     friend LRESULT CALLBACK WindowProcedure<Dialog>(HWND, UINT, WPARAM, LPARAM);
//     void Attach(HWND handle) { handle_ = handle; }
//     LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
//   };
//   RegisterDialogClass(kClassName, WindowProcedure<Dialog>);
//   CreateWindowExW(..., instance, this);
//
// Receive answers DefWindowProcW for what it does not handle itself.
#pragma once

#include <windows.h>

namespace cintrelle::win32 {

template <class Owner>
LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* owner =
        static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    if (owner != nullptr) owner->Attach(handle);
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (owner == nullptr) return DefWindowProcW(handle, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The object may go before the window's last messages.
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    owner->Attach(nullptr);
    return DefWindowProcW(handle, message, wparam, lparam);
  }
  return owner->Receive(message, wparam, lparam);
}

}  // namespace cintrelle::win32
