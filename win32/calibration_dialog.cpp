#include "win32/calibration_dialog.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "win32/accessible_name.h"
#include "win32/control_text.h"
#include "win32/modal_dialog.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"
#include "window/flat_length_dialog.h"
#include "window/results_text.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleEtalonner";
constexpr int kSaveButton = 3001;
constexpr int kFirstBox = 3100;
// Design pixels at 96 dots per inch.
constexpr int kMargin = 9;
constexpr int kSpacing = 6;
constexpr int kWidth = 360;  // the description's
constexpr int kRowHeight = 26;
constexpr int kBoxHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 24;
constexpr int kSmallestButton = 75;
// The figures' rows: the tools, the test piece, both ΔL and an earlier one.
constexpr std::size_t kMostFigureRows = 10;

class Calibrating {
 public:
  Calibrating(HWND owner, HWND window, const WindowFields& fields, const NumberFormat& format,
              const std::filesystem::path& shop_file, const CalibrationInputs& start)
      : owner_(owner),
        window_(window),
        shop_file_(shop_file),
        model_(fields, format, shop_file, LocalDate()),
        inputs_(start) {}

  bool Run();

 private:
  friend LRESULT CALLBACK WindowProcedure<Calibrating>(HWND, UINT, WPARAM, LPARAM);
  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  HWND Make(const wchar_t* kind, std::string_view text, DWORD style, int id = 0,
            DWORD ex_style = 0) {
    return MakeControl(handle_, kind, std::string(text), style, font_, id, ex_style);
  }
  void Typed();
  void Display();
  void Layout();
  void Save();
  int Px(int design) const { return MulDiv(design, dpi_, 96); }

  HWND owner_;
  HWND window_;
  std::filesystem::path shop_file_;
  cintrelle::CalibrationDialog model_;
  CalibrationInputs inputs_;
  HWND handle_ = nullptr;
  HWND description_ = nullptr;
  std::array<std::array<HWND, 3>, 4> boxes_{};  // caption, box, unit
  std::array<std::array<HWND, 3>, kMostFigureRows> figures_{};
  HWND message_ = nullptr;
  HWND shop_ = nullptr;
  HWND save_ = nullptr;
  HWND close_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = 96;
  bool typing_ = false;  // the boxes are being filled, not typed in
  bool saved_ = false;
  bool done_ = false;
};

bool Calibrating::Run() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(kClassName, WindowProcedure<Calibrating>);
  dpi_ = static_cast<int>(GetDpiForWindow(owner_));
  font_ = CreateMessageFont(static_cast<UINT>(dpi_));
  const std::wstring title = Wide(kCalibrationTitle);
  CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, title.c_str(),
                  WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, owner_, nullptr, instance, this);
  NameForScreenReaders(handle_, kCalibrationTitle, kCalibrationDescription);

  description_ = Make(L"STATIC", kCalibrationDescription, SS_LEFT | SS_NOPREFIX);
  const std::array<std::string*, 4> texts = {&inputs_.blank, &inputs_.first_flange,
                                             &inputs_.second_flange, &inputs_.angle};
  const std::array<CalibrationBoxText, 4> rows = CalibrationBoxTexts();
  typing_ = true;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    boxes_[k][0] = Make(L"STATIC", rows[k].caption, SS_LEFT | SS_NOPREFIX);
    boxes_[k][1] = Make(L"EDIT", *texts[k], WS_TABSTOP | ES_AUTOHSCROLL,
                        kFirstBox + static_cast<int>(k), WS_EX_CLIENTEDGE);
    boxes_[k][2] = Make(L"STATIC", rows[k].unit, SS_LEFT | SS_NOPREFIX);
    NameForScreenReaders(boxes_[k][1], rows[k].name, {});
  }
  typing_ = false;
  for (auto& row : figures_) {
    for (HWND& cell : row) cell = Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  }
  message_ = Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  shop_ = Make(L"STATIC", ShopFileLine(shop_file_), SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS);
  save_ = Make(L"BUTTON", kCalibrationSaveLabel, WS_TABSTOP | BS_PUSHBUTTON, kSaveButton);
  close_ = Make(L"BUTTON", FlatLengthWordsIn(texts::Language::kFrench).close,
                WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
  Typed();

  // The window waits too, as for any dialog of the développé's.
  EnableWindow(window_, FALSE);
  RunModal(owner_, handle_, boxes_[0][1], done_);
  EnableWindow(window_, TRUE);
  DestroyWindow(handle_);
  DeleteObject(font_);
  return saved_;
}

void Calibrating::Typed() {
  if (typing_) return;
  std::string* const texts[] = {&inputs_.blank, &inputs_.first_flange, &inputs_.second_flange,
                                &inputs_.angle};
  for (std::size_t k = 0; k < boxes_.size(); ++k) *texts[k] = Utf8(ControlText(boxes_[k][1]));
  model_.Type(inputs_);
  Display();
}

void Calibrating::Display() {
  std::vector<ResultsRow> rows;
  if (model_.Result()) rows = CalibrationRows(*model_.Result());
  // Caption, figure, unit.
  for (std::size_t k = 0; k < figures_.size(); ++k) {
    for (std::size_t cell = 0; cell < figures_[k].size(); ++cell) {
      const bool shown = k < rows.size() && cell < rows[k].size();
      SetWindowTextW(figures_[k][cell], shown ? Wide(rows[k][cell]).c_str() : L"");
      ShowWindow(figures_[k][cell], shown ? SW_SHOWNA : SW_HIDE);
    }
  }
  SetWindowTextW(message_, model_.Result() ? L"" : Wide(model_.Failure().text).c_str());
  EnableWindow(save_, model_.Result().has_value());
  // The focus never left on a button that turned itself off.
  if (GetFocus() == save_ && !IsWindowEnabled(save_)) SetFocus(boxes_[0][1]);
  Layout();
}

void Calibrating::Layout() {
  const int margin = Px(kMargin);
  const int spacing = Px(kSpacing);
  const int width = Px(kWidth);
  HDC dc = GetDC(handle_);
  HGDIOBJ before = SelectObject(dc, font_);
  const auto text_width = [dc](HWND control) {
    return static_cast<int>(TextSize(dc, ControlText(control)).cx);
  };
  const auto wrapped = [dc, width](HWND control) {
    return WrappedHeight(dc, ControlText(control), width);
  };
  const int line_height = TextSize(dc, L"Ag").cy;

  int y = margin;
  const int description_height = wrapped(description_);
  MoveWindow(description_, margin, y, width, description_height, FALSE);
  y += description_height + spacing;
  // The boxes: their captions in one column.
  int caption_width = 0;
  for (const auto& row : boxes_) caption_width = std::max(caption_width, text_width(row[0]));
  const int box_x = margin + caption_width + spacing;
  const int box_width = width - caption_width - spacing - Px(kRowHeight) - spacing;
  for (const auto& row : boxes_) {
    MoveWindow(row[0], margin, y + (Px(kRowHeight) - line_height) / 2, caption_width, line_height,
               FALSE);
    MoveWindow(row[1], box_x, y + (Px(kRowHeight) - Px(kBoxHeight)) / 2, box_width, Px(kBoxHeight),
               FALSE);
    MoveWindow(row[2], box_x + box_width + spacing, y + (Px(kRowHeight) - line_height) / 2,
               Px(kRowHeight), line_height, FALSE);
    y += Px(kRowHeight);
  }
  // The figures, caption, figure and unit in columns.
  std::array<int, 3> column{};
  for (const auto& row : figures_) {
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
      if (IsWindowVisible(row[cell])) column[cell] = std::max(column[cell], text_width(row[cell]));
    }
  }
  for (const auto& row : figures_) {
    if (!IsWindowVisible(row[0])) continue;
    int x = margin;
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
      MoveWindow(row[cell], x, y, column[cell], line_height, FALSE);
      x += column[cell] + 2 * spacing;
    }
    y += line_height + 2;
  }
  y += spacing;
  const int message_height = wrapped(message_);
  MoveWindow(message_, margin, y, width, message_height, FALSE);
  if (message_height > 0) y += message_height + spacing;
  MoveWindow(shop_, margin, y, width, line_height, FALSE);
  y += line_height + spacing;
  const auto button_width = [&](HWND button) {
    return std::max(Px(kSmallestButton), text_width(button) + Px(kButtonPadding));
  };
  MoveWindow(save_, margin, y, button_width(save_), Px(kButtonHeight), FALSE);
  MoveWindow(close_, margin + width - button_width(close_), y, button_width(close_),
             Px(kButtonHeight), FALSE);
  y += Px(kButtonHeight) + margin;
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);

  // The dialog as tall as its figures, over the développé's middle.
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
  RECT outer{0, 0, width + 2 * margin, y};
  AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, static_cast<UINT>(dpi_));
  const int outer_width = outer.right - outer.left;
  const int outer_height = outer.bottom - outer.top;
  const POINT place = PlaceOver(owner_, outer_width, outer_height);
  SetWindowPos(handle_, nullptr, place.x, place.y, outer_width, outer_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(handle_, nullptr, TRUE);
}

void Calibrating::Save() {
  if (!model_.Result()) return;
  const std::wstring caption = Wide(kCalibrationTitle);
  bool replace = false;
  if (model_.WouldReplace()) {
    if (MessageBoxW(handle_, Wide(model_.ReplaceQuestion()).c_str(), caption.c_str(),
                    MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
    replace = true;
  }
  if (!model_.Save(replace)) {
    MessageBoxW(handle_, Wide(model_.Message()).c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  // Another program's changes read in are said, the value kept all the same.
  if (!model_.Message().empty()) {
    MessageBoxW(handle_, Wide(model_.Message()).c_str(), caption.c_str(),
                MB_OK | MB_ICONINFORMATION);
  }
  saved_ = true;
  done_ = true;
}

LRESULT Calibrating::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == EN_CHANGE) {
        Typed();
        return 0;
      }
      switch (LOWORD(wparam)) {
        case kSaveButton:
          Save();
          return 0;
        case IDCANCEL:  // Escape, and "Fermer"
          done_ = true;
          return 0;
        default:  // Enter presses nothing, as on Linux
          return 0;
      }
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == message_) {
        return TextOnDialogFace(wparam, kFlatLengthMessageColor);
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

bool RunCalibrationDialog(HWND owner, HWND window, const WindowFields& fields,
                          const NumberFormat& format, const std::filesystem::path& shop_file,
                          const CalibrationInputs& start) {
  Calibrating calibrating(owner, window, fields, format, shop_file, start);
  return calibrating.Run();
}

}  // namespace cintrelle::win32
