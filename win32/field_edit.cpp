#include "win32/field_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win32/accessible_name.h"
#include "win32/wide_text.h"
#include "window/accessible_text.h"

namespace cintrelle::win32 {

namespace {

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// A text is condensed down to this share of its width at most (percent).
constexpr int kNarrowestStretch = 20;

}  // namespace

FieldEdit::FieldEdit(EditBox& field, const design::Control& control, texts::Language language,
                     HWND parent, int id)
    : field_(field), control_(control), language_(language) {
  shown_ = Wide(field_.Text());
  handle_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", shown_.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, 0, 0, 0,
                            0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
  // A field's text may be of any length.
  SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
  SetWindowSubclass(handle_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
  Describe();
  field_.SetView(this);
}

FieldEdit::~FieldEdit() {
  field_.SetView(nullptr);
  RemoveWindowSubclass(handle_, Procedure, 0);
}

std::wstring FieldEdit::ScreenText() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void FieldEdit::SetFonts(WindowFonts& fonts) {
  fonts_ = &fonts;
  shown_font_ = fonts.Edit();
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(shown_font_), TRUE);
  margins_ = SendMessageW(handle_, EM_GETMARGINS, 0, 0);
  FitText();
}

void FieldEdit::FitText() {
  if (fonts_ == nullptr) return;
  const std::wstring text = ScreenText();
  RECT format{};
  SendMessageW(handle_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  // As the control decides whether to scroll: the text, then the caret.
  const LONG available = format.right - format.left - 1;
  HDC dc = GetDC(handle_);
  HGDIOBJ before = GetCurrentObject(dc, OBJ_FONT);
  const auto width_in = [&](HFONT font) {
    SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  };
  HFONT font = fonts_->Edit();
  if (width_in(font) > available) {
    // The widest letters that fit, within a few tries of the proportional.
    const LONG natural = width_in(fonts_->Condensed(0));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const LONG full = metrics.tmAveCharWidth;
    LONG average = natural > 0 ? std::min(full, full * available / natural) : full;
    while (average > 0 && average * 100 >= full * kNarrowestStretch &&
           width_in(fonts_->Condensed(static_cast<int>(average))) > available) {
      --average;
    }
    if (average > 0 && average * 100 >= full * kNarrowestStretch) {
      font = fonts_->Condensed(static_cast<int>(average));
    }
  }
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);
  ShowIn(font);
}

void FieldEdit::ShowIn(HFONT font) {
  if (font == shown_font_) return;
  shown_font_ = font;
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, margins_);
  // Scrolled while the text was too wide: from its first letter again, the
  // selection kept.
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  SendMessageW(handle_, EM_SETSEL, 0, 0);
  SendMessageW(handle_, EM_SCROLLCARET, 0, 0);
  SendMessageW(handle_, EM_SETSEL, start, static_cast<LPARAM>(end));
  SendMessageW(handle_, EM_SCROLLCARET, 0, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

void FieldEdit::Changed() {
  if (writing_) return;
  FitText();
  std::wstring text = ScreenText();
  if (!restoring_) {
    undo_.push_back(shown_);
    redo_.clear();
  }
  shown_ = text;
  // Every change but the program's own writes is the user's, even one that
  // leaves the text as it was (a "6" typed over a selected "6").
  field_.UserEdit(Utf8(text));
}

void FieldEdit::PutBack(std::wstring text) {
  restoring_ = true;
  SetWindowTextW(handle_, text.c_str());
  restoring_ = false;
  const auto end = static_cast<WPARAM>(text.size());
  SendMessageW(handle_, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void FieldEdit::Undo() {
  if (undo_.empty()) return;
  std::wstring text = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(shown_);
  PutBack(std::move(text));
}

void FieldEdit::Redo() {
  if (redo_.empty()) return;
  std::wstring text = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(shown_);
  PutBack(std::move(text));
}

void FieldEdit::TextWritten() {
  shown_ = Wide(field_.Text());
  // A text written by the program starts the box's history afresh.
  undo_.clear();
  redo_.clear();
  writing_ = true;
  SetWindowTextW(handle_, shown_.c_str());
  writing_ = false;
  FitText();
  SendMessageW(handle_, EM_SETSEL, 0, 0);
}

void FieldEdit::ColorWritten() {
  Describe();
  InvalidateRect(handle_, nullptr, TRUE);
}

void FieldEdit::SetLanguage(texts::Language language) {
  language_ = language;
  Describe();
}

void FieldEdit::Describe() {
  // A red or stale result says so first, as on Linux.
  NameForScreenReaders(handle_, AccessibleName(control_.name, language_),
                       AccessibleDescription(control_.name, field_.GetColor(), language_));
}

bool FieldEdit::Key(WPARAM key) {
  const bool control = Down(VK_CONTROL);
  const bool shift = Down(VK_SHIFT);
  const bool alt = Down(VK_MENU);
  if (alt) return false;
  if (key == VK_RETURN && !control) {
    if (OnEnter) OnEnter();
    return true;
  }
  if ((key == VK_UP || key == VK_DOWN) && !control && !shift && arrows_ != nullptr) {
    arrows_->Press(key == VK_UP ? Arrow::kNext : Arrow::kPrevious);
    return true;
  }
  if (control && key >= 'A' && key <= 'Z') {
    if (const CommandEntry* command =
            CommandForKey(static_cast<char>(key), shift, CommandScope::kBox)) {
      Run(command->id);
      keyed_ = true;
      return true;
    }
  }
  return false;
}

void FieldEdit::Run(CommandId command) {
  switch (command) {
    case CommandId::kUndo:
      Undo();
      return;
    case CommandId::kRedo:
      Redo();
      return;
    case CommandId::kCut:
      SendMessageW(handle_, WM_CUT, 0, 0);
      return;
    case CommandId::kCopy:
      SendMessageW(handle_, WM_COPY, 0, 0);
      return;
    case CommandId::kPaste:
      SendMessageW(handle_, WM_PASTE, 0, 0);
      return;
    case CommandId::kDelete:
      SendMessageW(handle_, WM_CLEAR, 0, 0);
      return;
    case CommandId::kSelectAll:
      SendMessageW(handle_, EM_SETSEL, 0, -1);
      return;
    case CommandId::kCopyResults:
    case CommandId::kOpenChart:
    case CommandId::kOpenFlatLength:
    case CommandId::kLoadCheck:
    case CommandId::kShop:
    case CommandId::kLanguage:
      return;  // the window's (WindowCommands)
  }
}

bool FieldEdit::Offers(CommandNeeds needs) const {
  DWORD start = 0;
  DWORD end = 0;
  switch (needs) {
    case CommandNeeds::kNothing:
      return true;
    case CommandNeeds::kUndoStep:
      return CanUndo();
    case CommandNeeds::kRedoStep:
      return CanRedo();
    case CommandNeeds::kSelection:
      SendMessageW(handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      return start != end;
    case CommandNeeds::kFigure:
      return GetWindowTextLengthW(handle_) > 0;
    case CommandNeeds::kClipboardText:
      return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
  }
  return false;
}

LRESULT CALLBACK FieldEdit::Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR /*id*/, DWORD_PTR self_pointer) {
  auto* self = reinterpret_cast<FieldEdit*>(self_pointer);
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter is the box's own, not the dialog manager's.
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      LRESULT code = DefSubclassProc(handle, message, wparam, lparam);
      if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        code |= DLGC_WANTALLKEYS;
      }
      return code;
    }
    case WM_KEYDOWN:
      self->keyed_ = false;
      if (self->Key(wparam)) return 0;
      break;
    case WM_CHAR:
      // The characters of the keys handled above (Enter, a command's Ctrl
      // key) would beep, or undo or paste once more.
      if (wparam == L'\r' || wparam == L'\n' || wparam == 0x1A || wparam == 0x19 ||
          wparam == 0x01 || (self->keyed_ && wparam < 0x20)) {
        self->keyed_ = false;
        return 0;
      }
      break;
    case WM_UNDO:
    case EM_UNDO:
      self->Undo();
      return TRUE;
    case EM_CANUNDO:
      return self->CanUndo() ? TRUE : FALSE;
    case WM_CONTEXTMENU: {
      POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      if (lparam == -1) {
        // From the keyboard: under the box's left edge.
        RECT r;
        GetWindowRect(handle, &r);
        at = {r.left, r.bottom};
      }
      SetFocus(handle);
      if (self->OnMenu) self->OnMenu(*self, at);
      return 0;
    }
    default:
      break;
  }
  return DefSubclassProc(handle, message, wparam, lparam);
}

}  // namespace cintrelle::win32
