#include "win32/flat_length_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "win32/error_box.h"
#include "win32/modal_dialog.h"
#include "win32/wide_text.h"
#include "window/flat_length.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleDeveloppe";
constexpr wchar_t kTitle[] = L"Développé";
constexpr int kAddButton = 2001;
constexpr int kRemoveButton = 2002;
constexpr int kFirstBox = 2100;
// A part of two to twelve flanges.
constexpr std::size_t kFewestDimensions = 2;
constexpr std::size_t kMostDimensions = 12;

// Design pixels at 96 dots per inch.
constexpr int kMargin = 10;
constexpr int kLineHeight = 24;
constexpr int kCaptionWidth = 130;
constexpr int kBoxWidth = 70;
constexpr int kBoxHeight = 21;
constexpr int kDeductionWidth = 150;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 25;
constexpr int kResultHeight = 40;

class FlatLengthDialog {
 public:
  FlatLengthDialog(HWND owner, CalculatorWindow& window) : owner_(owner), window_(window) {}
  void Run();

 private:
  // One line of the part: a dimension, or the angle of the bend after it.
  struct Line {
    HWND caption = nullptr;
    HWND box = nullptr;
    HWND deduction = nullptr;  // angles only
  };

  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  HWND Make(const wchar_t* kind, const std::wstring& text, DWORD style, int id = 0);
  void AddDimension();
  void RemoveDimension();
  void Place();
  void WorkOut();
  int Px(int design) const { return MulDiv(design, dpi_, 96); }

  HWND owner_;
  CalculatorWindow& window_;
  HWND handle_ = nullptr;
  HWND intro_ = nullptr;
  HWND result_ = nullptr;
  HWND buttons_[3] = {};
  HFONT font_ = nullptr;
  int dpi_ = 96;
  std::vector<Line> dimensions_;
  std::vector<Line> angles_;
  bool done_ = false;
};

HWND FlatLengthDialog::Make(const wchar_t* kind, const std::wstring& text, DWORD style, int id) {
  const bool edit = std::wstring_view(kind) == L"EDIT";
  HWND control = CreateWindowExW(edit ? WS_EX_CLIENTEDGE : 0, kind, text.c_str(),
                                 WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, handle_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

void FlatLengthDialog::AddDimension() {
  if (dimensions_.size() >= kMostDimensions) return;
  if (!dimensions_.empty()) {
    const std::wstring n = std::to_wstring(angles_.size() + 1);
    Line angle;
    angle.caption = Make(L"STATIC", L"Angle du pli " + n + L" (d°)", SS_LEFT | SS_NOPREFIX);
    angle.box = Make(L"EDIT", L"90", WS_TABSTOP | ES_AUTOHSCROLL,
                     kFirstBox + static_cast<int>(2 * angles_.size() + 1));
    angle.deduction = Make(L"STATIC", L"", SS_LEFT | SS_NOPREFIX);
    angles_.push_back(angle);
  }
  const std::wstring n = std::to_wstring(dimensions_.size() + 1);
  Line dimension;
  dimension.caption = Make(L"STATIC", L"Cote " + n + L" (mm)", SS_LEFT | SS_NOPREFIX);
  dimension.box = Make(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL,
                       kFirstBox + static_cast<int>(2 * dimensions_.size()));
  dimensions_.push_back(dimension);
}

void FlatLengthDialog::RemoveDimension() {
  if (dimensions_.size() <= kFewestDimensions) return;
  const auto destroy = [](const Line& line) {
    for (HWND control : {line.caption, line.box, line.deduction}) {
      if (control != nullptr) DestroyWindow(control);
    }
  };
  destroy(dimensions_.back());
  dimensions_.pop_back();
  destroy(angles_.back());
  angles_.pop_back();
}

void FlatLengthDialog::Place() {
  // Cote 1, angle 1, cote 2, angle 2, … one line each.
  int y = Px(kMargin);
  const int x = Px(kMargin);
  MoveWindow(intro_, x, y, Px(kCaptionWidth + kBoxWidth + kDeductionWidth + 20), Px(kResultHeight),
             TRUE);
  y += Px(kResultHeight);
  const auto place = [&](const Line& line) {
    MoveWindow(line.caption, x, y + Px(3), Px(kCaptionWidth), Px(16), TRUE);
    MoveWindow(line.box, x + Px(kCaptionWidth), y, Px(kBoxWidth), Px(kBoxHeight), TRUE);
    if (line.deduction != nullptr) {
      MoveWindow(line.deduction, x + Px(kCaptionWidth + kBoxWidth + 10), y + Px(3),
                 Px(kDeductionWidth), Px(16), TRUE);
    }
    y += Px(kLineHeight);
  };
  for (std::size_t i = 0; i < dimensions_.size(); ++i) {
    place(dimensions_[i]);
    if (i < angles_.size()) place(angles_[i]);
  }
  y += Px(6);
  const int width = Px(kCaptionWidth + kBoxWidth + kDeductionWidth + 20);
  MoveWindow(result_, x, y, width, Px(kResultHeight), TRUE);
  y += Px(kResultHeight + 6);
  int bx = x + width;
  for (int i = 2; i >= 0; --i) {
    bx -= Px(kButtonWidth);
    MoveWindow(buttons_[i], bx, y, Px(kButtonWidth), Px(kButtonHeight), TRUE);
    bx -= Px(6);
  }
  y += Px(kButtonHeight + kMargin);
  RECT outer{0, 0, width + 2 * x, y};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
  const DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE));
  AdjustWindowRectExForDpi(&outer, style, FALSE, ex_style, static_cast<UINT>(dpi_));
  SetWindowPos(handle_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EnableWindow(buttons_[0], dimensions_.size() < kMostDimensions);
  EnableWindow(buttons_[1], dimensions_.size() > kFewestDimensions);
  InvalidateRect(handle_, nullptr, TRUE);
}

std::wstring BoxText(HWND box) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  return text;
}

void FlatLengthDialog::WorkOut() {
  std::vector<std::string> dimensions;
  std::vector<std::string> angles;
  bool all_given = true;
  for (const Line& line : dimensions_) {
    dimensions.push_back(Utf8(BoxText(line.box)));
    all_given = all_given && !dimensions.back().empty();
  }
  for (const Line& line : angles_) {
    angles.push_back(Utf8(BoxText(line.box)));
    all_given = all_given && !angles.back().empty();
  }
  for (const Line& line : angles_) SetWindowTextW(line.deduction, L"");
  if (!all_given) {
    SetWindowTextW(result_, L"Entrez chaque cote et chaque angle.");
    return;
  }
  try {
    const FlatLength flat = WorkOutFlatLength(window_, dimensions, angles, window_.Format());
    for (std::size_t i = 0; i < angles_.size() && i < flat.deduction_texts.size(); ++i) {
      SetWindowTextW(angles_[i].deduction,
                     (L"ΔL : " + Wide(flat.deduction_texts[i]) + L" mm").c_str());
    }
    SetWindowTextW(result_, (L"Développé L : " + Wide(flat.total_text) + L" mm").c_str());
  } catch (const Exception& e) {
    SetWindowTextW(
        result_,
        ShownErrorText({ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()}).c_str());
  } catch (const std::exception& e) {
    SetWindowTextW(result_, Wide(ErrorBoxText(e.what())).c_str());
  }
}

void FlatLengthDialog::Run() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(kClassName, Procedure);
  dpi_ = static_cast<int>(GetDpiForWindow(owner_));
  RECT owner_place;
  GetWindowRect(owner_, &owner_place);
  handle_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, kTitle,
                            WS_POPUP | WS_CAPTION | WS_SYSMENU, owner_place.left + 40,
                            owner_place.top + 40, 100, 100, owner_, nullptr, instance, this);
  font_ = CreateMessageFont(static_cast<UINT>(dpi_));
  intro_ = Make(L"STATIC",
                L"Sur le vé, l'épaisseur et le rayon de la fenêtre : cotes extérieures de gauche "
                L"à droite.",
                SS_LEFT | SS_NOPREFIX);
  for (std::size_t i = 0; i < 3; ++i) AddDimension();
  result_ = Make(L"STATIC", L"", SS_LEFT | SS_NOPREFIX);
  buttons_[0] = Make(L"BUTTON", L"Ajouter un pli", WS_TABSTOP | BS_PUSHBUTTON, kAddButton);
  buttons_[1] = Make(L"BUTTON", L"Retirer un pli", WS_TABSTOP | BS_PUSHBUTTON, kRemoveButton);
  buttons_[2] = Make(L"BUTTON", L"Fermer", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
  Place();
  WorkOut();
  RunModal(owner_, handle_, dimensions_.front().box, done_);
  DestroyWindow(handle_);
  DeleteObject(font_);
}

LRESULT CALLBACK FlatLengthDialog::Procedure(HWND handle, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<FlatLengthDialog*>(create->lpCreateParams)->handle_ = handle;
  }
  auto* self = reinterpret_cast<FlatLengthDialog*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(handle, message, wparam, lparam);
  return self->Receive(message, wparam, lparam);
}

LRESULT FlatLengthDialog::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == EN_CHANGE) {
        WorkOut();
        return 0;
      }
      switch (LOWORD(wparam)) {
        case kAddButton:
          AddDimension();
          Place();
          WorkOut();
          return 0;
        case kRemoveButton:
          RemoveDimension();
          Place();
          WorkOut();
          return 0;
        case IDOK:  // Enter: nothing to confirm, the figures are live
          return 0;
        case IDCANCEL:
          done_ = true;
          return 0;
        default:
          break;
      }
      break;
    case WM_CLOSE:
      done_ = true;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

}  // namespace

void ShowFlatLengthDialog(HWND owner, CalculatorWindow& window) {
  FlatLengthDialog dialog(owner, window);
  dialog.Run();
}

}  // namespace cintrelle::win32
