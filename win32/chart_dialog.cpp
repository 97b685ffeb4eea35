#include "win32/chart_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "win32/accessible_name.h"
#include "win32/control_text.h"
#include "win32/error_box.h"
#include "win32/gdi_canvas.h"
#include "win32/hint.h"
#include "win32/modal_dialog.h"
#include "win32/page_output.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"
#include "window/chart_dialog_text.h"
#include "window/chart_page.h"
#include "window/chart_rule_choice.h"
#include "window/print_text.h"
#include "window/printed_page.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleAbaque";
// The preview's window: the dialog paints the page there itself, and the
// window, which draws nothing, names it for screen readers.
constexpr wchar_t kPreviewClassName[] = L"CintrelleApercu";
constexpr int kPrintButton = 1001;
constexpr int kSaveButton = 1002;
// The page at about 72 dots per inch, as large as a desk screen shows it
// whole; the buttons below it.
constexpr int kPreviewWidth = 842;
constexpr int kPreviewHeight = 595;
constexpr int kMargin = 8;
constexpr int kButtonHeight = 25;
constexpr int kButtonWidths[] = {110, 150, 90};
// The choice of the force, above the page.
constexpr int kRuleChoice = 1003;
constexpr int kMaterialChoice = 1004;
constexpr int kRmBox = 1005;
constexpr int kChoiceHeight = 23;
constexpr int kListWidths[] = {230, 150, 80};  // the rule, the material, Rm
constexpr int kListRows = 14;                  // a list, dropped

void RegisterPreviewClass(HINSTANCE instance) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  if (GetClassInfoExW(instance, kPreviewClassName, &c)) return;
  c.cbSize = sizeof c;
  c.lpfnWndProc = DefWindowProcW;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.lpszClassName = kPreviewClassName;  // no brush: nothing is erased
  RegisterClassExW(&c);
}

class ChartDialog {
 public:
  ChartDialog(HWND owner, BendingChart chart, texts::Language language, const WindowFields* window,
              const NumberFormat& format)
      : owner_(owner),
        chart_(std::move(chart)),
        language_(language),
        words_(chart_dialog::WordsIn(language)) {
    if (window != nullptr) {
      choice_ = std::make_unique<ChartRuleChoice>(*window, format, language);
    }
  }

  void Run();

 private:
  friend LRESULT CALLBACK WindowProcedure<ChartDialog>(HWND, UINT, WPARAM, LPARAM);
  // From WM_NCCREATE: WM_SIZE comes inside CreateWindowExW, before the
  // buttons are made.
  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  void Place();
  void MakeChoice(HINSTANCE instance);
  void ShowChoice();
  void ChoiceCommand(int id, int code);
  int ChoiceHeight() const;
  RECT PreviewArea() const;
  PageDocument Document() const;
  void Print();
  void SaveAsPdf();

  HWND owner_;
  BendingChart chart_;
  texts::Language language_;
  chart_dialog::Words words_;
  HWND handle_ = nullptr;
  HWND buttons_[3] = {};
  HWND preview_ = nullptr;
  std::unique_ptr<ChartRuleChoice> choice_;
  HWND rule_ = nullptr;
  HWND material_ = nullptr;
  HWND rm_ = nullptr;
  HWND message_ = nullptr;
  std::array<HWND, 3> captions_{};
  HWND hints_ = nullptr;
  HFONT font_ = nullptr;
  bool done_ = false;
};

void ChartDialog::Run() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(kClassName, WindowProcedure<ChartDialog>);
  RegisterPreviewClass(instance);
  const UINT dpi = GetDpiForWindow(owner_);
  const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX;
  RECT outer{0, 0, MulDiv(kPreviewWidth + 2 * kMargin, static_cast<int>(dpi), 96),
             MulDiv(kPreviewHeight + 3 * kMargin + kButtonHeight, static_cast<int>(dpi), 96)};
  AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, dpi);
  // The page whole on a desk screen; smaller on a small one.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT work = monitor.rcWork;
  const int width = std::min<int>(outer.right - outer.left, work.right - work.left);
  const int height = std::min<int>(outer.bottom - outer.top, work.bottom - work.top);
  const std::wstring title = Wide(words_.title);
  CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, title.c_str(), style,
                  work.left + (work.right - work.left - width) / 2,
                  work.top + (work.bottom - work.top - height) / 2, width, height, owner_, nullptr,
                  instance, this);
  font_ = CreateMessageFont(dpi);
  preview_ = CreateWindowExW(0, kPreviewClassName, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                             handle_, nullptr, instance, nullptr);
  NameForScreenReaders(preview_, words_.preview_name, words_.preview_description);
  const std::string_view texts[] = {words_.print, words_.save_as_pdf, words_.close};
  const int ids[] = {kPrintButton, kSaveButton, IDCANCEL};
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = CreateWindowExW(
        0, L"BUTTON", Wide(texts[i]).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
        0, 0, 0, handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids[i])), instance, nullptr);
    SendMessageW(buttons_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    NameForScreenReaders(buttons_[i], texts[i], "");
  }
  if (choice_) MakeChoice(instance);
  Place();
  // Modal: the window waits until the dialog is closed.
  RunModal(owner_, handle_, choice_ ? rule_ : buttons_[2], done_);
  DestroyWindow(handle_);
  DeleteObject(font_);
}

void ChartDialog::MakeChoice(HINSTANCE instance) {
  const auto make = [&](const wchar_t* kind, DWORD style, int id) {
    HWND control =
        CreateWindowExW(kind == std::wstring_view(L"EDIT") ? WS_EX_CLIENTEDGE : 0, kind, L"",
                        WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, handle_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
  };
  // In the order screen readers meet them on Linux: the lists, the box,
  // then their captions.
  const auto list = [&](int id, const std::vector<std::string>& entries) {
    HWND control = make(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, id);
    for (const std::string& entry : entries) {
      SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str()));
    }
    SendMessageW(control, CB_SETCURSEL, 0, 0);
    return control;
  };
  const ChartRuleWords words = ChartRuleWordsIn(language_);
  rule_ = list(kRuleChoice, choice_->RuleChoices());
  material_ = list(kMaterialChoice, choice_->MaterialChoices());
  rm_ = make(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, kRmBox);
  message_ = make(L"STATIC", SS_LEFT | SS_NOPREFIX, 0);
  NameForScreenReaders(rule_, words.rule_name, words.rule_hint);
  NameForScreenReaders(material_, words.material_name, words.material_hint);
  NameForScreenReaders(rm_, words.rm_name, words.rm_hint);
  const std::array<std::pair<std::string, std::string>, 3> captions = {
      std::pair{words.rule_caption, words.rule_name},
      {words.material_caption, words.material_name},
      {words.rm_caption, words.rm_name}};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions_[i] = make(L"STATIC", SS_LEFT | SS_NOPREFIX, 0);
    SetWindowTextW(captions_[i], Wide(captions[i].first).c_str());
    NameForScreenReaders(captions_[i], captions[i].second, "");
  }
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, instance, nullptr);
  SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  AddHint(hints_, handle_, rule_, words.rule_hint);
  AddHint(hints_, handle_, material_, words.material_hint);
  AddHint(hints_, handle_, rm_, words.rm_hint);
  ShowChoice();
}

void ChartDialog::ShowChoice() {
  EnableWindow(material_, choice_->TensileChosen());
  EnableWindow(rm_, choice_->TensileChosen());
  const ErrorText& error = choice_->Error();
  SetWindowTextW(message_, error.text.empty() ? L"" : ShownErrorText(error).c_str());
  // A page only for an Rm that reads; the last one stays in sight meanwhile.
  if (const BendingChart* chart = choice_->Chart()) chart_ = *chart;
  EnableWindow(buttons_[0], choice_->Chart() != nullptr);
  EnableWindow(buttons_[1], choice_->Chart() != nullptr);
  Place();
}

void ChartDialog::ChoiceCommand(int id, int code) {
  const auto chosen = [](HWND list) {
    return static_cast<std::size_t>(std::max<LRESULT>(0, SendMessageW(list, CB_GETCURSEL, 0, 0)));
  };
  if (id == kRuleChoice && code == CBN_SELCHANGE) {
    choice_->ChooseRule(chosen(rule_));
  } else if (id == kMaterialChoice && code == CBN_SELCHANGE) {
    choice_->ChooseMaterial(chosen(material_));
  } else if (id == kRmBox && code == EN_CHANGE) {
    choice_->TypeRm(Utf8(ControlText(rm_)));
  } else {
    return;
  }
  ShowChoice();
}

// The choice's row and its message above the page; none without the choice.
int ChartDialog::ChoiceHeight() const {
  if (!choice_ || rule_ == nullptr) return 0;
  const int dpi = static_cast<int>(GetDpiForWindow(handle_));
  int height = MulDiv(kChoiceHeight + kMargin, dpi, 96);
  if (GetWindowTextLengthW(message_) > 0) height += MulDiv(kChoiceHeight, dpi, 96);
  return height;
}

RECT ChartDialog::PreviewArea() const {
  RECT client;
  GetClientRect(handle_, &client);
  const int dpi = static_cast<int>(GetDpiForWindow(handle_));
  const int margin = MulDiv(kMargin, dpi, 96);
  const int buttons = MulDiv(kButtonHeight, dpi, 96);
  return {client.left + margin, client.top + margin + ChoiceHeight(), client.right - margin,
          client.bottom - 2 * margin - buttons};
}

void ChartDialog::Place() {
  RECT client;
  GetClientRect(handle_, &client);
  const int dpi = static_cast<int>(GetDpiForWindow(handle_));
  const int margin = MulDiv(kMargin, dpi, 96);
  const int height = MulDiv(kButtonHeight, dpi, 96);
  int x = client.right - margin;
  for (int i = 2; i >= 0; --i) {
    const int width = MulDiv(kButtonWidths[i], dpi, 96);
    x -= width;
    MoveWindow(buttons_[i], x, client.bottom - margin - height, width, height, TRUE);
    x -= margin;
  }
  const RECT preview = PreviewArea();
  MoveWindow(preview_, preview.left, preview.top, preview.right - preview.left,
             preview.bottom - preview.top, FALSE);
  if (choice_ && rule_ != nullptr) {
    const int row = MulDiv(kChoiceHeight, dpi, 96);
    HDC dc = GetDC(handle_);
    HGDIOBJ before = SelectObject(dc, font_);
    const int line = TextSize(dc, L"Ag").cy;
    int left = margin;
    const std::array<HWND, 3> controls = {rule_, material_, rm_};
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const int caption = TextSize(dc, ControlText(captions_[i])).cx + margin / 2;
      MoveWindow(captions_[i], left, margin + (row - line) / 2, caption, line, TRUE);
      left += caption;
      const int width = MulDiv(kListWidths[i], dpi, 96);
      // A list's height holds its entries, dropped.
      MoveWindow(controls[i], left, margin, width,
                 i + 1 < controls.size() ? row + kListRows * line : row, TRUE);
      left += width + 2 * margin;
    }
    MoveWindow(message_, margin, margin + row + margin / 2, client.right - 2 * margin, line, TRUE);
    SelectObject(dc, before);
    ReleaseDC(handle_, dc);
  }
  InvalidateRect(handle_, nullptr, TRUE);
}

void ChartDialog::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle_, &paint);
  const RECT area = PreviewArea();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width > 0 && height > 0) {
    // Drawn off screen first: the page never flickers as it is built.
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ before = SelectObject(buffer, bitmap);
    const RECT all{0, 0, width, height};
    FillRect(buffer, &all, GetSysColorBrush(COLOR_3DSHADOW));
    {
      GdiCanvas canvas(buffer, {4, 4, width - 4, height - 4}, kPageWidthUnits, kPageHeightUnits);
      PaintChartPage(canvas, chart_);
    }
    BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, before);
    DeleteObject(bitmap);
    DeleteDC(buffer);
  }
  EndPaint(handle_, &paint);
}

PageDocument ChartDialog::Document() const {
  return {words_.title, words_.save_title, words_.pdf_filter_name, words_.suggested_file,
          PrinterFailed(language_)};
}

void ChartDialog::Print() {
  PrintPage(handle_, Document(), [this](PageCanvas& page) { PaintChartPage(page, chart_); });
}

void ChartDialog::SaveAsPdf() {
  SavePagePdf(
      handle_, Document(), [this](PageCanvas& page) { PaintChartPage(page, chart_); },
      [this](const std::string& path) { return chart_dialog::CannotSave(path, language_); });
}

LRESULT ChartDialog::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SIZE:
      Place();
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case kPrintButton:
          Print();
          return 0;
        case kSaveButton:
          SaveAsPdf();
          return 0;
        case IDCANCEL:
          done_ = true;
          return 0;
        default:
          if (choice_) ChoiceCommand(LOWORD(wparam), HIWORD(wparam));
          return 0;
      }
    case WM_CTLCOLORSTATIC:
      if (message_ != nullptr && reinterpret_cast<HWND>(lparam) == message_) {
        auto dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, ToColorRef(kChartRuleMessageColor));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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

void ShowChartDialog(HWND owner, BendingChart chart, texts::Language language,
                     const WindowFields* window, const NumberFormat& format) {
  ChartDialog dialog(owner, std::move(chart), language, window, format);
  dialog.Run();
}

}  // namespace cintrelle::win32
