#include "win32/error_box.h"

#include "win32/modal_dialog.h"
#include "win32/wide_text.h"

namespace cintrelle::win32 {

namespace {

// Zero-width formatting characters: marks, isolates, joiners, spaces.
bool Formatting(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// A message box on its way to the screen: the hook sees it once it has laid
// itself out (WM_INITDIALOG done), before it is shown.
struct Opening {
  HHOOK hook = nullptr;
  bool too_large = false;
};
Opening* opening = nullptr;  // the one this thread is opening

LRESULT CALLBACK Watching(int code, WPARAM wparam, LPARAM lparam) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && opening != nullptr && opening->hook != nullptr &&
      sent->message == WM_INITDIALOG) {
    RECT place{};
    GetWindowRect(sent->hwnd, &place);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(sent->hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    if (place.right - place.left > work.right - work.left ||
        place.bottom - place.top > work.bottom - work.top) {
      // Ended before it is ever shown: the caller tries a shorter text.
      opening->too_large = true;
      EndDialog(sent->hwnd, IDCANCEL);
    }
    HHOOK hook = opening->hook;
    opening->hook = nullptr;
    const LRESULT next = CallNextHookEx(hook, code, wparam, lparam);
    UnhookWindowsHookEx(hook);
    return next;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Shows the box, unless laid out it is larger than the work area; false
// then, and nothing was on screen.
bool ShowIfItFits(HWND owner, const std::wstring& text, const std::wstring& title, UINT flags) {
  Opening box;
  opening = &box;
  box.hook = SetWindowsHookExW(WH_CALLWNDPROCRET, Watching, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, text.c_str(), title.c_str(), flags);
  if (box.hook != nullptr) UnhookWindowsHookEx(box.hook);
  opening = nullptr;
  return !box.too_large;
}

}  // namespace

std::wstring ShownErrorText(const ErrorText& text, const ShowsCharacter& shows, std::size_t kept) {
  return Wide(cintrelle::ShownErrorText(text, shows, kept));
}

bool MessageFontShows(char32_t character) {
  if (character > 0xFFFF) return false;
  const auto c = static_cast<wchar_t>(character);
  HFONT font = CreateMessageFont(GetDpiForSystem());
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ before = SelectObject(dc, font);
  bool shows = false;
  if (Formatting(character)) {
    // As the box measures its text: nothing drawn takes no room.
    RECT room{};
    DrawTextW(dc, &c, 1, &room, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    shows = room.right == room.left;
  } else {
    WORD glyph = 0;
    shows =
        GetGlyphIndicesW(dc, &c, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF;
  }
  SelectObject(dc, before);
  DeleteDC(dc);
  DeleteObject(font);
  return shows;
}

void MessageErrorBox::Show(const std::string& caption, const ErrorText& text) {
  ++shown_;
  ++showing_;
  HWND owner = owner_ != nullptr && IsWindowVisible(owner_) ? owner_ : nullptr;
  const UINT flags = MB_OK | MB_ICONERROR | (owner == nullptr ? MB_TASKMODAL : 0);
  const std::wstring title = Wide(caption);
  bool shown = false;
  const std::string fitted =
      FittedErrorText(text, MessageFontShows, [&](const std::string& candidate) {
        shown = ShowIfItFits(owner, Wide(candidate), title, flags);
        return shown;
      });
  // The shortest text, as it is, when even that was too large.
  if (!shown) MessageBoxW(owner, Wide(fitted).c_str(), title.c_str(), flags);
  --showing_;
}

}  // namespace cintrelle::win32
