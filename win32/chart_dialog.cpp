#include "win32/chart_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "win32/accessible_name.h"
#include "win32/gdi_canvas.h"
#include "win32/modal_dialog.h"
#include "win32/page_output.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"
#include "window/chart_dialog_text.h"
#include "window/chart_page.h"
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
  ChartDialog(HWND owner, BendingChart chart, texts::Language language)
      : owner_(owner),
        chart_(std::move(chart)),
        language_(language),
        words_(chart_dialog::WordsIn(language)) {}

  void Run();

 private:
  friend LRESULT CALLBACK WindowProcedure<ChartDialog>(HWND, UINT, WPARAM, LPARAM);
  // From WM_NCCREATE: WM_SIZE comes inside CreateWindowExW, before the
  // buttons are made.
  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  void Place();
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
  Place();
  // Modal: the window waits until the dialog is closed.
  RunModal(owner_, handle_, buttons_[2], done_);
  DestroyWindow(handle_);
  DeleteObject(font_);
}

RECT ChartDialog::PreviewArea() const {
  RECT client;
  GetClientRect(handle_, &client);
  const int dpi = static_cast<int>(GetDpiForWindow(handle_));
  const int margin = MulDiv(kMargin, dpi, 96);
  const int buttons = MulDiv(kButtonHeight, dpi, 96);
  return {client.left + margin, client.top + margin, client.right - margin,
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

void ShowChartDialog(HWND owner, BendingChart chart, texts::Language language) {
  ChartDialog dialog(owner, std::move(chart), language);
  dialog.Run();
}

}  // namespace cintrelle::win32
