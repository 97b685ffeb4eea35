/*
 * Builds the main window's controls from the design table and passes messages between them and the
 * model. Typing, arrow presses and shortcuts enter through Receive; colours go back out as the
 * controls ask for them, and places and fonts go out through Lay. The constructor makes the
 * window, then its children, then the hints, and calls Lay last because Lay works on controls that
 * already exist. A change of language or DPI runs Lay again, which keeps scale_, fonts_ and the
 * children's places in step.
 */
#include "win32/main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "win32/accessible_name.h"
#include "win32/decimal_separator.h"
#include "win32/hint.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"
#include "window/accessible_text.h"
#include "window/design_texts.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleCalculateur";
// Control identifiers: the design row's index from here.
constexpr int kFirstControlId = 100;
// Posted by an arrow's press to let go of it (wparam: its handle).
constexpr UINT kLetGoOfArrows = WM_APP + 1;

// COLORREF keeps red in its low byte, so the channels go through RGB. The value also serves as the
// key of the brush cache.
COLORREF ToColorRef(Color c) { return RGB(c.r, c.g, c.b); }

// Relies on the design table holding a Picture row; the first one found counts.
const design::Control& PictureControl() {
  return *std::find_if(design::kControls.begin(), design::kControls.end(),
                       [](const design::Control& c) { return c.kind == design::Kind::Picture; });
}

// The work area leaves out the taskbar and is in screen coordinates, so on a second monitor its
// left or top can be other than zero, even negative.
RECT WorkAreaAt(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  return info.rcWork;
}

// The static's initialiser runs on the first call only, so a later MainWindow reuses the class. No
// background brush is set: Receive answers WM_ERASEBKGND itself.
void RegisterClassOnce(HINSTANCE instance) {
  static const bool registered = [instance] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = WindowProcedure<MainWindow>;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(CINTRELLE_ICON), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON),
                                            GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(CINTRELLE_ICON),
                                              IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    c.lpszClassName = kClassName;
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
}

}  // namespace

// A row's distance from the start of the table is its index, and Build gave its control the same
// number plus kFirstControlId: row 7 is control 107. The window's handle is therefore enough to
// find a box. The kind is tested as well, so a row of another kind with the same name is passed
// over.
HWND WindowEditNamed(HWND window, std::string_view name) {
  for (const design::Control& control : design::kControls) {
    if (control.kind != design::Kind::Edit || control.name != name) continue;
    return GetDlgItem(window,
                      kFirstControlId + static_cast<int>(&control - design::kControls.data()));
  }
  return nullptr;
}

MainWindow::MainWindow(CalculatorWindow& model, MessageErrorBox& error_box, TableCsvCodec csv)
    : model_(model), error_box_(error_box), commands_(model, std::move(csv)) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterClassOnce(instance);
  LoadPicture();
  // Passing `this` lets the window procedure attach the object while the call is still running.
  // Messages that arrive then find labels_, edits_ and arrows_ empty, which Receive must tolerate.
  handle_ = CreateWindowExW(
      0, kClassName, Wide(design::WindowCaption(model_.App().Language())).c_str(), kWindowStyle,
      design::kWindow.left, design::kWindow.top, design::kWindow.width, design::kWindow.height,
      nullptr, nullptr, instance, this);
  // commands_ was constructed before any window existed, so it gets the handle now, ahead of the
  // boxes whose menus call it.
  commands_.SetWindow(handle_);
  commands_.OnLanguageChosen = [this](texts::Language language) { SetLanguage(language); };
  Build();
  AddHints();
  // The design place, on the monitor that holds it, unless the window
  // would then run off its work area.
  const POINT design_place{design::kWindow.left, design::kWindow.top};
  const RECT work = WorkAreaAt(MonitorFromPoint(design_place, MONITOR_DEFAULTTOPRIMARY));
  const UINT dpi = GetDpiForWindow(handle_);
  Lay(dpi, work);
  const SIZE outer = OuterSize(scale_, dpi);
  // With a work area from 0 to 1920 and a window 1000 wide, a design x of 1200 becomes 920. If the
  // window is wider than the area, the outer max wins and the left edge stays visible; y works the
  // same way.
  const LONG x = std::max(work.left, std::min(design_place.x, work.right - outer.cx));
  const LONG y = std::max(work.top, std::min(design_place.y, work.bottom - outer.cy));
  SetWindowPos(handle_, nullptr, x, y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window may already have been closed, hence the IsWindow test. Destroying it takes its
// children and the tooltip it owns along, and can still send messages to Receive, so the boxes,
// brushes and picture go only afterwards.
MainWindow::~MainWindow() {
  if (IsWindow(handle_)) DestroyWindow(handle_);
  edits_.clear();
  for (const auto& [rgb, brush] : brushes_) DeleteObject(brush);
  if (picture_ != nullptr) DeleteObject(picture_);
}

// Picks the bitmap for the model's current language. If loading fails, picture_ stays null with a
// zero size, and PaintBackground shows the plain button face.
void MainWindow::LoadPicture() {
  if (picture_ != nullptr) DeleteObject(picture_);
  const int picture = model_.App().Language() == texts::Language::kFrench
                          ? CINTRELLE_PICTURE
                          : CINTRELLE_ENGLISH_PICTURE;
  picture_ = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(picture),
                                             IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  picture_size_ = {};
  if (picture_ != nullptr) {
    BITMAP bitmap{};
    GetObjectW(picture_, sizeof bitmap, &bitmap);
    picture_size_ = {bitmap.bmWidth, bitmap.bmHeight};
  }
}

std::wstring MainWindow::Caption(const design::Control& label) const {
  return Wide(design::CaptionIn(label, model_.App().Language()));
}

// The model's language changes first because the captions, names, hints and picture below are all
// looked up through it. Lay comes after the new texts are in place, since the fonts are chosen to
// fit them.
void MainWindow::SetLanguage(texts::Language language) {
  model_.App().SetLanguage(language);
  SetWindowTextW(handle_, Wide(design::WindowCaption(language)).c_str());
  for (const Label& label : labels_) {
    SetWindowTextW(label.handle, Caption(*label.control).c_str());
    NameLabel(label);
  }
  for (const auto& edit : edits_) edit->SetLanguage(language);
  for (const Arrows& arrows : arrows_) NameArrows(arrows);
  // A fresh tooltip replaces the old one, so no control is registered twice. It gets its font from
  // the Lay call below.
  if (hints_ != nullptr) DestroyWindow(hints_);
  AddHints();
  LoadPicture();
  Lay(GetDpiForWindow(handle_), WorkAreaAt(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST)));
  commands_.LanguageChanged();
}

// Labels and arrows start with no size; Lay places them. Each Edit row needs a box of its name in
// the model, and each Spinner row a spinner, as both are dereferenced here.
void MainWindow::Build() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // In design order, where the edit boxes and arrows stand in tab order,
  // which the dialog manager follows.
  for (const design::Control& c : design::kControls) {
    const design::Control* control = &c;
    const int id = kFirstControlId + static_cast<int>(control - design::kControls.data());
    // For a child window the menu parameter carries the control's identifier.
    auto* menu_id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    switch (control->kind) {
      case design::Kind::Picture:
        break;  // painted as the window's background
      case design::Kind::Label: {
        // SS_NOTIFY makes the label take mouse messages, without which its hint would not appear.
        // SS_NOPREFIX shows an ampersand as written.
        HWND label = CreateWindowExW(0, L"STATIC", Caption(*control).c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0,
                                     0, 0, 0, handle_, menu_id, instance, nullptr);
        labels_.push_back({label, control});
        NameLabel(labels_.back());
        break;
      }
      case design::Kind::Edit: {
        auto edit = std::make_unique<FieldEdit>(*model_.BoxNamed(control->name), *control,
                                                model_.App().Language(), handle_, id);
        edit->SetArrows(model_.SpinnerOf(control->name));
        // Both callbacks capture `this`, which holds because the window owns its boxes and can't
        // be copied.
        edit->OnEnter = [this] { model_.PressEnter(); };
        edit->OnMenu = [this](FieldEdit& box, POINT at) { commands_.ShowMenu(box, at); };
        edits_.push_back(std::move(edit));
        break;
      }
      case design::Kind::Spinner: {
        Spinner* spinner = model_.SpinnerNamed(control->name);
        HWND arrows =
            CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                            WS_CHILD | WS_VISIBLE | (spinner->Horizontal() ? UDS_HORZ : 0), 0, 0, 0,
                            0, handle_, menu_id, instance, nullptr);
        // Held in the middle of a range of its own: every press is asked
        // of the model, which knows the limits.
        SendMessageW(arrows, UDM_SETRANGE32, 0, 2);
        SendMessageW(arrows, UDM_SETPOS32, 0, 1);
        arrows_.push_back({arrows, spinner, control});
        NameArrows(arrows_.back());
        break;
      }
    }
  }
}

void MainWindow::NameLabel(const Label& label) const {
  const texts::Language language = model_.App().Language();
  NameForScreenReaders(label.handle, design::CaptionIn(*label.control, language),
                       design::HintIn(*label.control, language));
}

// Arrows show no text of their own, so what is read out is looked up from the design name and
// background colour instead of a caption.
void MainWindow::NameArrows(const Arrows& arrows) const {
  const texts::Language language = model_.App().Language();
  NameForScreenReaders(
      arrows.handle, AccessibleName(arrows.control->name, language),
      AccessibleDescription(arrows.control->name, arrows.control->background, language));
}

// Walks the control lists, so it must follow Build. It overwrites hints_, so a caller that already
// has a tooltip destroys it first. TTS_ALWAYSTIP shows hints even while the window is inactive.
void MainWindow::AddHints() {
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  auto add = [this](HWND control, std::string_view hint) {
    AddHint(hints_, handle_, control, hint);
  };
  const texts::Language language = model_.App().Language();
  for (const Label& label : labels_) add(label.handle, design::HintIn(*label.control, language));
  for (const auto& edit : edits_) add(edit->Handle(), design::HintIn(edit->Design(), language));
  for (const Arrows& arrows : arrows_) {
    add(arrows.handle, design::HintIn(*arrows.control, language));
  }
}

// Sets scale_ before anything else because the fonts, text rooms and places are computed from it.
// Only the children are moved: the constructor and WM_DPICHANGED size the outer window afterwards
// with OuterSize.
void MainWindow::Lay(UINT dpi, const RECT& work_area) {
  scale_ = ScaleFor(dpi, work_area);
  // The fonts the controls show go only once the new ones are set.
  auto fonts = std::make_unique<WindowFonts>(scale_, TextRooms());
  // A null font leaves the control's font alone: the boxes get theirs through SetFonts, and the
  // arrows draw no text.
  auto place = [this](HWND control, const design::Control& design, HFONT font) {
    const RECT r = scale_.Of(design);
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (font != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  };
  for (const Label& label : labels_) {
    place(label.handle, *label.control, fonts->Label());
    // Sized to its caption in the font it shows, as the design sized it in
    // its own.
    HDC dc = GetDC(label.handle);
    // A DC from GetDC starts with the system font, so the label's font is selected before
    // measuring and the former one put back before release.
    HGDIOBJ before = SelectObject(dc, fonts->Label());
    const std::wstring caption = Caption(*label.control);
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, before);
    ReleaseDC(label.handle, dc);
    const RECT r = scale_.Of(*label.control);
    // The design size is a minimum: a caption 95 pixels wide in a place of 80 gets 95, one of 60
    // keeps 80. SWP_NOMOVE makes the two zeros ignored.
    SetWindowPos(label.handle, nullptr, 0, 0, std::max<LONG>(size.cx, r.right - r.left),
                 std::max<LONG>(size.cy, r.bottom - r.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (const auto& edit : edits_) {
    place(edit->Handle(), edit->Design(), nullptr);
    edit->SetFonts(*fonts);
  }
  for (const Arrows& arrows : arrows_) place(arrows.handle, *arrows.control, nullptr);
  if (hints_ != nullptr) {
    SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->Label()), FALSE);
  }
  fonts_ = std::move(fonts);
  InvalidateRect(handle_, nullptr, TRUE);
}

// Takes the text each box holds at this moment, so the fonts are fitted to the figures present
// when Lay runs.
std::vector<TextRoom> MainWindow::TextRooms() const {
  std::vector<TextRoom> texts = CaptionRooms(scale_, model_.App().Language());
  for (const auto& edit : edits_) {
    texts.push_back(FigureRoom(scale_, edit->Design(), Wide(edit->Field().Text())));
  }
  return texts;
}

void MainWindow::PaintBackground(HDC dc) const {
  RECT client;
  GetClientRect(handle_, &client);
  // clBtnFace, then the picture over it, 16 design pixels left of the client
  // area.
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (picture_ == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ before = SelectObject(source, picture_);
  const design::Control& at = PictureControl();
  const int left = scale_.Of(at.left);
  const int top = scale_.Of(at.top);
  // Both edges are scaled and then subtracted, so the picture's right and bottom edges land where
  // the scale puts those design coordinates.
  const int width = scale_.Of(at.left + picture_size_.cx) - left;
  const int height = scale_.Of(at.top + picture_size_.cy) - top;
  // At its own size the picture is copied pixel for pixel; otherwise HALFTONE averages the source
  // pixels. Windows asks for the brush origin to be set after choosing that mode.
  if (width == picture_size_.cx && height == picture_size_.cy) {
    BitBlt(dc, left, top, width, height, source, 0, 0, SRCCOPY);
  } else {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, left, top, width, height, source, 0, 0, picture_size_.cx, picture_size_.cy,
               SRCCOPY);
  }
  // A bitmap can't be deleted while a DC holds it, so picture_ is released here for LoadPicture or
  // the destructor to delete later.
  SelectObject(source, before);
  DeleteDC(source);
}

// Windows doesn't delete a brush returned from a WM_CTLCOLOR message. Keeping one per colour until
// the destructor avoids creating a new one at each paint.
HBRUSH MainWindow::Brush(Color color) {
  const std::uint32_t key = ToColorRef(color);
  auto it = brushes_.find(key);
  if (it == brushes_.end()) it = brushes_.emplace(key, CreateSolidBrush(key)).first;
  return it->second;
}

FieldEdit* MainWindow::Edit(std::string_view name) const {
  for (const auto& edit : edits_) {
    if (edit->Design().name == name) return edit.get();
  }
  return nullptr;
}

// Also null for a box Build is still creating, as it joins edits_ only once it is set up.
FieldEdit* MainWindow::EditOf(HWND handle) const {
  for (const auto& edit : edits_) {
    if (edit->Handle() == handle) return edit.get();
  }
  return nullptr;
}

void MainWindow::ShowAtStart(int show) {
  ShowWindow(handle_, show);
  UpdateWindow(handle_);
  // No control is named to take the focus first: the first tab stop takes it.
  const auto first = std::min_element(
      edits_.begin(), edits_.end(),
      [](const auto& a, const auto& b) { return a->Design().tab_order < b->Design().tab_order; });
  if (first == edits_.end()) return;
  SetFocus((*first)->Handle());
  // 0 and -1 select the whole text, so the first key typed replaces it.
  SendMessageW((*first)->Handle(), EM_SETSEL, 0, -1);
}

LRESULT MainWindow::ArrowPressed(const NMUPDOWN& press) {
  for (const Arrows& arrows : arrows_) {
    if (arrows.handle != press.hdr.hwndFrom) continue;
    // Only a button held down presses: a repeat that outlived the error box
    // lets go.
    const bool held =
        (GetKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) != 0;
    // The button tested follows the user's left/right swap, and the high bit of the key state
    // means it is down.
    if (error_box_.Showing() || !held) {
      LetGoLater(arrows.handle);
      break;
    }
    // Comparing counts also catches a box that opened and closed again within Press, when Showing
    // would already be false.
    const int shown_before = error_box_.ShownCount();
    // Only the sign of iDelta is used: a held arrow that has sped up to steps of 5 still makes one
    // Press.
    arrows.spinner->Press(press.iDelta > 0 ? Arrow::kNext : Arrow::kPrevious);
    if (error_box_.ShownCount() != shown_before) LetGoLater(arrows.handle);
  }
  return TRUE;  // the control's own position stays where it is
}

void MainWindow::LetGoLater(HWND arrows) {
  // A held arrow repeats, even while the error box is up; once a press has
  // raised the box the arrow is let go instead of pressing again. Not here:
  // the control takes the mouse only after this notification returns, and
  // would then keep it with nothing pressed, swallowing every later click.
  PostMessageW(handle_, kLetGoOfArrows, reinterpret_cast<WPARAM>(arrows), 0);
}

// A case that returns has dealt with the message; one that breaks leaves it to DefWindowProcW.
LRESULT MainWindow::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(wparam));
      return 1;
    // Read-only and disabled edit boxes send this message too; they match no label and get the
    // default colours. SetBkColor colours the cells behind the letters, the brush the rest of the
    // control.
    case WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<HDC>(wparam);
      for (const Label& label : labels_) {
        if (label.handle != reinterpret_cast<HWND>(lparam)) continue;
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, ToColorRef(label.control->background));
        return reinterpret_cast<LRESULT>(Brush(label.control->background));
      }
      break;
    }
    case WM_CTLCOLOREDIT: {
      FieldEdit* edit = EditOf(reinterpret_cast<HWND>(lparam));
      if (edit == nullptr) break;
      auto dc = reinterpret_cast<HDC>(wparam);
      // The colours are asked of the field at each paint, so a change of them shows at the next
      // repaint.
      SetTextColor(dc, ToColorRef(edit->Field().TextColor()));
      SetBkColor(dc, ToColorRef(edit->Field().GetColor()));
      return reinterpret_cast<LRESULT>(Brush(edit->Field().GetColor()));
    }
    case WM_COMMAND: {
      if (lparam == 0) {  // a shortcut
        if (commands_.Run(LOWORD(wparam))) return 0;
        break;
      }
      if (HIWORD(wparam) == EN_CHANGE) {
        if (FieldEdit* edit = EditOf(reinterpret_cast<HWND>(lparam))) {
          // The box handles its new text first, so commands_ is told of the field only after that.
          edit->Changed();
          commands_.BoxChanged(edit->Field());
        }
        return 0;
      }
      break;
    }
    case kLetGoOfArrows: {
      auto* arrows = reinterpret_cast<HWND>(wparam);
      // WM_CANCELMODE tells the control to drop its press; the capture is then released if the
      // arrows still hold it.
      SendMessageW(arrows, WM_CANCELMODE, 0, 0);
      if (GetCapture() == arrows) ReleaseCapture();
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->code == UDN_DELTAPOS) {
        return ArrowPressed(*reinterpret_cast<const NMUPDOWN*>(lparam));
      }
      break;
    }
    case WM_ACTIVATE:
      // The box that had the focus gets it back with the window.
      if (LOWORD(wparam) == WA_INACTIVE) {
        // Only a direct child of this window is remembered, so focus elsewhere leaves the last box
        // as it was.
        HWND focus = GetFocus();
        if (focus != nullptr && GetParent(focus) == handle_) last_focus_ = focus;
      } else if (last_focus_ != nullptr && IsWindow(last_focus_)) {
        SetFocus(last_focus_);
        // Returning here keeps DefWindowProcW from moving the focus to the window itself.
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      // Windows sends "intl" when regional settings change, and the decimal separator is one of
      // them. lparam can be null for other settings.
      if (lparam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lparam)) == L"intl") {
        ReadDecimalSeparator(model_);
      }
      break;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      const UINT dpi = HIWORD(wparam);
      // Lay renews scale_, which OuterSize then reads. Only the corner of the suggested rectangle
      // is kept, because the scale depends on the work area as well as the DPI.
      Lay(dpi, WorkAreaAt(MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST)));
      const SIZE outer = OuterSize(scale_, dpi);
      SetWindowPos(handle_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

}  // namespace cintrelle::win32
