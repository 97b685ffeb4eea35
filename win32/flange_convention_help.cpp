/*
 * Shows a modal help window made of a wrapped sentence, a drawn picture and a close button. Run
 * measures the sentence, sizes the window from it, creates the controls and then stays in RunModal
 * until a command or WM_CLOSE sets done_. The window and the picture have separate window classes,
 * but the messages of both reach the same object, the picture's through a small adapter. That
 * object lives on the stack for the length of the call.
 */
#include "win32/flange_convention_help.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "win32/accessible_name.h"
#include "win32/control_text.h"
#include "win32/gdi_canvas.h"
#include "win32/modal_dialog.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"
#include "window/flange_convention.h"
#include "window/flange_convention_picture.h"
#include "window/flat_length_dialog.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleConvention";
constexpr wchar_t kPictureClassName[] = L"CintrelleConventionDessin";
// Design pixels at 96 dots per inch.
constexpr int kMargin = 9;
constexpr int kInset = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

class ConventionHelp {
 public:
  ConventionHelp(HWND owner, HWND window) : owner_(owner), window_(window) {}
  void Run();

 private:
  // The picture's window, whose messages come back here.
  struct Picture {
    ConventionHelp* help;
    void Attach(HWND handle) { help->picture_ = handle; }
    LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam) {
      return help->ReceiveInPicture(message, wparam, lparam);
    }
  };
  friend LRESULT CALLBACK WindowProcedure<ConventionHelp>(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK WindowProcedure<Picture>(HWND, UINT, WPARAM, LPARAM);

  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT ReceiveInPicture(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  // MulDiv rounds to the nearest: at 144 dots per inch a margin of 9 is 13.5, so 14 pixels.
  int Px(int design) const { return MulDiv(design, dpi_, 96); }

  HWND owner_;
  HWND window_;
  // Holds the address of the object around it, which therefore must not be copied or moved once
  // the picture's window exists.
  Picture picture_messages_{this};
  HWND handle_ = nullptr;
  HWND picture_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = 96;
  bool done_ = false;
};

void ConventionHelp::Run() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(kClassName, WindowProcedure<ConventionHelp>);
  RegisterDialogClass(kPictureClassName, WindowProcedure<Picture>);
  dpi_ = static_cast<int>(GetDpiForWindow(owner_));
  font_ = CreateMessageFont(static_cast<UINT>(dpi_));

  // The sentence wrapped to the picture's width, the picture, "Fermer".
  const int inner = Px(kConventionPictureWidth);
  // The help window does not exist yet, so the owner's device context lends itself to the
  // measuring, with the font the sentence will be shown in.
  HDC dc = GetDC(owner_);
  HGDIOBJ before = SelectObject(dc, font_);
  const int sentence_height = WrappedHeight(dc, Wide(kFlangeConvention), inner);
  SelectObject(dc, before);
  ReleaseDC(owner_, dc);
  const int margin = Px(kMargin);
  const int picture_top = margin + sentence_height + margin;
  const int picture_height = Px(kConventionPictureHeight);
  const int button_top = picture_top + picture_height + margin;
  const int client_width = inner + 2 * margin;
  const int client_height = button_top + Px(kButtonHeight) + margin;

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT outer{0, 0, client_width, client_height};
  // The sums above are of the client area; this adds the caption and the frame. Left and top come
  // out negative, hence the differences below.
  AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, static_cast<UINT>(dpi_));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const POINT place = PlaceOver(owner_, width, height);
  const std::wstring title = Wide(kConventionHelpTitle);
  // The handle arrives through Attach, by way of the pointer passed last, while the window is
  // being created; the lines below can use handle_ at once.
  CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, title.c_str(), style,
                  place.x, place.y, width, height, owner_, nullptr, instance, this);
  NameForScreenReaders(handle_, kConventionHelpTitle, {});

  HWND text =
      MakeControl(handle_, L"STATIC", std::string(kFlangeConvention), SS_LEFT | SS_NOPREFIX, font_);
  MoveWindow(text, margin, margin, inner, sentence_height, FALSE);
  NameForScreenReaders(text, kFlangeConvention, {});
  CreateWindowExW(0, kPictureClassName, nullptr, WS_CHILD | WS_VISIBLE, margin, picture_top, inner,
                  picture_height, handle_, nullptr, instance, &picture_messages_);
  NameForScreenReaders(picture_, kConventionHelpTitle, ConventionPictureDescription());
  const std::string close_label = FlatLengthWordsIn(texts::Language::kFrench).close;
  HWND close =
      MakeControl(handle_, L"BUTTON", close_label, WS_TABSTOP | BS_DEFPUSHBUTTON, font_, IDCANCEL);
  MoveWindow(close, client_width - margin - Px(kButtonWidth), button_top, Px(kButtonWidth),
             Px(kButtonHeight), FALSE);
  NameForScreenReaders(close, close_label, {});

  // The window waits too, as for any dialog of the développé's.
  EnableWindow(window_, FALSE);
  RunModal(owner_, handle_, close, done_);
  // Enabled before the help window is destroyed, since Windows looks for the next active window
  // among the enabled ones.
  EnableWindow(window_, TRUE);
  DestroyWindow(handle_);
  // After the window, whose controls draw with this font.
  DeleteObject(font_);
}

void ConventionHelp::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(picture_, &paint);
  RECT area{};
  GetClientRect(picture_, &area);
  const int width = area.right;
  const int height = area.bottom;
  if (width > 0 && height > 0) {
    // Drawn off screen first, as the dialog's profile.
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ before = SelectObject(buffer, bitmap);
    FillRect(buffer, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
      // The inner block ends the canvas's life before the buffer it draws on is taken apart.
      LOGFONTW face{};
      GetObjectW(font_, sizeof face, &face);
      TextStyle text;
      // lfHeight is negative when it gives the height of the characters; the size wants it without
      // the sign.
      text.size = std::abs(face.lfHeight);
      GdiCanvas canvas(buffer);
      const double inset = Px(kInset);
      // The scale is in pixels per millimetre: 96 / 25.4 is about 3.78.
      PaintFlangeConventionPicture(canvas, {inset, inset, width - 2 * inset, height - 2 * inset},
                                   dpi_ / 25.4, text);
    }
    BitBlt(dc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected, so the buffer's first one goes back before.
    SelectObject(buffer, before);
    DeleteObject(bitmap);
    DeleteDC(buffer);
  }
  // Paired with BeginPaint even when nothing was drawn; otherwise the area would stay invalid and
  // WM_PAINT would keep coming.
  EndPaint(picture_, &paint);
}

LRESULT ConventionHelp::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL || LOWORD(wparam) == IDOK) done_ = true;
      return 0;
    case WM_CLOSE:
      // Not left to DefWindowProcW, which would destroy the window while Run still needs its
      // handle.
      done_ = true;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT ConventionHelp::ReceiveInPicture(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased: Paint covers the whole area, and erasing first would
      // flicker.
      return 1;
    default:
      break;
  }
  return DefWindowProcW(picture_, message, wparam, lparam);
}

}  // namespace

void ShowFlangeConventionHelp(HWND owner, HWND window) {
  ConventionHelp help(owner, window);
  help.Run();
}

}  // namespace cintrelle::win32
