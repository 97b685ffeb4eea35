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

// A message box laid out to be measured: the hook sees it once it has laid
// itself out (WM_INITDIALOG done), and ends it before it is ever shown.
struct Measuring {
  HHOOK hook = nullptr;
  HHOOK focus_hook = nullptr;
  RECT work{};
  bool fits = true;
};
Measuring* measuring = nullptr;  // the one this thread is laying out

LRESULT CALLBACK Watching(int code, WPARAM wparam, LPARAM lparam) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && measuring != nullptr && measuring->hook != nullptr &&
      sent->message == WM_INITDIALOG) {
    RECT place{};
    GetWindowRect(sent->hwnd, &place);
    const RECT& work = measuring->work;
    measuring->fits = place.right - place.left <= work.right - work.left &&
                      place.bottom - place.top <= work.bottom - work.top;
    EndDialog(sent->hwnd, IDCANCEL);
    HHOOK hook = measuring->hook;
    measuring->hook = nullptr;
    const LRESULT next = CallNextHookEx(hook, code, wparam, lparam);
    UnhookWindowsHookEx(hook);
    return next;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Keeps the focus and the activation where they are while a box is laid
// out: the box takes the focus as it lays itself out, and the window that
// loses it and gets it back costs wine a second (50 ms a layout without).
LRESULT CALLBACK KeepingFocus(int code, WPARAM wparam, LPARAM lparam) {
  if (measuring != nullptr && (code == HCBT_SETFOCUS || code == HCBT_ACTIVATE)) return 1;
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Whether a text may fit the box on the work area: laid on one line in the
// message font, it covers no more than the work area does. A text that
// cannot fit is never laid out.
bool MayFit(const RECT& work, const std::wstring& text) {
  HFONT font = CreateMessageFont(GetDpiForSystem());
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ before = SelectObject(dc, font);
  SIZE line{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &line);
  SelectObject(dc, before);
  DeleteDC(dc);
  DeleteObject(font);
  const long long covered = static_cast<long long>(line.cx) * line.cy;
  return covered <= static_cast<long long>(work.right - work.left) * (work.bottom - work.top);
}

// Whether the box, laid out for the text, stands within the work area.
// Laid out with no owner, nothing is disabled and enabled again for it.
bool Fits(const RECT& work, const std::wstring& text, const std::wstring& title) {
  if (!MayFit(work, text)) return false;
  Measuring box;
  box.work = work;
  box.hook = SetWindowsHookExW(WH_CALLWNDPROCRET, Watching, nullptr, GetCurrentThreadId());
  if (box.hook == nullptr) return true;  // cannot be measured: shown as it is
  box.focus_hook = SetWindowsHookExW(WH_CBT, KeepingFocus, nullptr, GetCurrentThreadId());
  measuring = &box;
  MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
  measuring = nullptr;
  if (box.hook != nullptr) UnhookWindowsHookEx(box.hook);
  if (box.focus_hook != nullptr) UnhookWindowsHookEx(box.focus_hook);
  return box.fits;
}

RECT WorkArea(HWND owner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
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
  const std::wstring title = Wide(caption);
  const RECT work = WorkArea(owner);
  const std::string fitted = FittedErrorText(
      text, MessageFontShows,
      [&](const std::string& candidate) { return Fits(work, Wide(candidate), title); });
  MessageBoxW(owner, Wide(fitted).c_str(), title.c_str(),
              MB_OK | MB_ICONERROR | (owner == nullptr ? MB_TASKMODAL : 0));
  --showing_;
}

}  // namespace cintrelle::win32
