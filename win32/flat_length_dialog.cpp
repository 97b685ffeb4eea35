#include "win32/flat_length_dialog.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "win32/accessible_name.h"
#include "win32/calibration_dialog.h"
#include "win32/clipboard.h"
#include "win32/control_text.h"
#include "win32/error_box.h"
#include "win32/file_dialog.h"
#include "win32/flange_convention_help.h"
#include "win32/gdi_canvas.h"
#include "win32/hint.h"
#include "win32/main_window.h"
#include "win32/modal_dialog.h"
#include "win32/page_output.h"
#include "win32/wide_text.h"
#include "window/calibration.h"
#include "window/flange_convention.h"
#include "window/flange_convention_picture.h"
#include "window/flat_length_page.h"
#include "window/shop_file.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleDeveloppe";
constexpr wchar_t kPaneClassName[] = L"CintrelleDeveloppeVolet";
constexpr wchar_t kRowsClassName[] = L"CintrelleDeveloppeCotes";
constexpr wchar_t kProfileClassName[] = L"CintrelleDeveloppeProfil";
constexpr int kAddButton = 2001;
constexpr int kRemoveButton = 2002;
constexpr int kCopyButton = 2003;
constexpr int kPrintButton = 2004;
constexpr int kSaveButton = 2005;
constexpr int kCalibrateButton = 2006;
constexpr int kOpenPartButton = 2007;
constexpr int kSavePartButton = 2008;
constexpr int kExportButton = 2009;
constexpr int kApplyButton = 2010;
constexpr int kHelpButton = 2011;
constexpr int kReferenceBox = 2012;
constexpr int kMaterialBox = 2013;

// Design pixels at 96 dots per inch.
constexpr int kMargin = 9;
constexpr int kSpacing = 6;
constexpr int kRowHeight = 26;
constexpr int kBoxHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 24;
constexpr int kSmallestButton = 75;
constexpr int kComboArrow = 24;
constexpr int kListRows = 3;           // a direction's list, dropped
constexpr int kMaterialListRows = 12;  // the material's list, dropped

// The dialog's keys, beside the dialog manager's: Insert or Ctrl++ adds a
// flange, Ctrl+- removes one ("+" and "-" wherever the keyboard puts them),
// Ctrl+A selects a box's whole text, Ctrl+O opens a part, Ctrl+S saves it,
// F1 shows the help.
enum class RowKey { kNone, kAdd, kRemove, kSelectAll, kOpenPart, kSavePart, kHelp };

RowKey RowKeyOf(const MSG& message) {
  if (message.message != WM_KEYDOWN) return RowKey::kNone;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if (GetKeyState(VK_MENU) < 0) return RowKey::kNone;
  const auto key = static_cast<UINT>(message.wParam);
  if (key == VK_F1) return control || shift ? RowKey::kNone : RowKey::kHelp;
  if (control && !shift && key == 'O') return RowKey::kOpenPart;
  if (control && !shift && key == 'S') return RowKey::kSavePart;
  // Shift+Insert and Ctrl+Insert stay the box's paste and copy.
  if (key == VK_INSERT) return control || shift ? RowKey::kNone : RowKey::kAdd;
  if (!control) return RowKey::kNone;
  // As in the window's boxes and the Linux dialog's.
  if (key == 'A' && !shift) return RowKey::kSelectAll;
  if (key == VK_ADD) return RowKey::kAdd;
  if (key == VK_SUBTRACT) return RowKey::kRemove;
  const UINT typed = MapVirtualKeyW(key, MAPVK_VK_TO_CHAR) & 0x7FFF;
  if (typed == '+' || (typed == '=' && shift)) return RowKey::kAdd;
  if (typed == '-' && !shift) return RowKey::kRemove;
  return RowKey::kNone;
}

HFONT LargeBold(HFONT font, int factor) {
  LOGFONTW face{};
  GetObjectW(font, sizeof face, &face);
  face.lfHeight *= factor;
  face.lfWidth = 0;
  face.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&face);
}

}  // namespace

FlatLengthDialog::FlatLengthDialog(HWND owner, const CalculatorWindow& window)
    : model_(window, DefaultShopPath()), owner_(owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(kClassName, WindowProcedure<FlatLengthDialog>);
  RegisterDialogClass(kPaneClassName, WindowProcedure<Pane>);
  RegisterDialogClass(kRowsClassName, WindowProcedure<Rows>);
  RegisterDialogClass(kProfileClassName, WindowProcedure<Profile>);
  dpi_ = static_cast<int>(GetDpiForWindow(owner_));
  font_ = CreateMessageFont(static_cast<UINT>(dpi_));
  total_font_ = LargeBold(font_, FlatLengthLayout::kTotalSizeFactor);

  // As large as the Linux dialog, within the work area of the window's
  // monitor, over the window's middle.
  const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX;
  const RECT place =
      PlaceOverOwner(owner_, FlatLengthLayout::kWidth, FlatLengthLayout::kHeight, style,
                     WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, static_cast<UINT>(dpi_),
                     FlatLengthLayout::kScreenMarginX, FlatLengthLayout::kScreenMarginY);
  CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, nullptr, style, place.left,
                  place.top, place.right - place.left, place.bottom - place.top, owner_, nullptr,
                  instance, this);

  // In the order of the tabs: the part's line, the rows' pane, then the
  // buttons.
  figures_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  apply_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kApplyButton);
  ShowWindow(apply_, SW_HIDE);
  reference_caption_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  reference_ = Make(handle_, L"EDIT", model_.Reference(), WS_TABSTOP | ES_AUTOHSCROLL,
                    kReferenceBox, WS_EX_CLIENTEDGE);
  material_caption_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  material_ =
      Make(handle_, L"COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kMaterialBox);
  FillMaterials();
  calibrate_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kCalibrateButton);
  open_part_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kOpenPartButton);
  save_part_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kSavePartButton);
  CreateWindowExW(WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, kPaneClassName, nullptr,
                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN, 0, 0, 0, 0, handle_,
                  nullptr, instance, &pane_messages_);
  CreateWindowExW(WS_EX_CONTROLPARENT, kRowsClassName, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                  pane_, nullptr, instance, &rows_messages_);
  add_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kAddButton);
  remove_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kRemoveButton);
  CreateWindowExW(0, kProfileClassName, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, handle_,
                  nullptr, instance, &profile_messages_);
  convention_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  message_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  total_caption_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  total_ = Make(handle_, L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  SendMessageW(total_, WM_SETFONT, reinterpret_cast<WPARAM>(total_font_), FALSE);
  copy_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kCopyButton);
  print_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kPrintButton);
  save_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kSaveButton);
  export_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kExportButton);
  help_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, kHelpButton);
  close_ = Make(handle_, L"BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
  ShowWords();

  for (std::size_t i = 0; i < model_.Flanges(); ++i) {
    flanges_.push_back(MakeFlange(i));
    if (i + 1 < model_.Flanges()) bends_.push_back(MakeBend(i));
  }
  Measure();
  Renumber();
  PlaceRows();
  Display();
  Layout();
  ShowWindow(handle_, SW_SHOW);
  FocusDimension(model_.CurrentFlange());
}

void FlatLengthDialog::ShowWords() {
  const FlatLengthWords words = model_.Words();
  SetWindowTextW(handle_, Wide(words.title).c_str());
  Name(handle_, words.title, words.description);
  SetWindowTextW(total_caption_, Wide(words.total_caption).c_str());
  const std::string none;
  const std::tuple<HWND, const std::string*, const std::string*> labelled[] = {
      {apply_, &words.apply_part, &words.apply_part_hint},
      {reference_caption_, &words.reference_caption, &none},
      {material_caption_, &words.material_caption, &none},
      {calibrate_, &words.calibrate, &none},
      {open_part_, &words.open_part, &words.open_part_hint},
      {save_part_, &words.save_part, &words.save_part_hint},
      {convention_, &words.flange_convention, &none},
      {add_, &words.add_flange, &words.add_flange_hint},
      {remove_, &words.remove_flange, &words.remove_flange_hint},
      {copy_, &words.copy, &words.copy_hint},
      {print_, &words.print, &none},
      {save_, &words.save, &none},
      {export_, &words.export_blank, &words.export_blank_hint},
      {help_, &words.help, &words.help_hint},
      {close_, &words.close, &none}};
  for (const auto& [control, label, hint] : labelled) {
    SetWindowTextW(control, Wide(*label).c_str());
    if (!hint->empty()) Name(control, *label, *hint);
  }
  // The boxes are named by their captions.
  Name(reference_, words.reference_caption, words.reference_hint);
  Name(material_, words.material_caption, words.material_hint);
  // The hints' window made again, in the language.
  if (hints_ != nullptr) DestroyWindow(hints_);
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  for (const auto& [control, label, hint] : labelled) {
    if (!hint->empty()) AddHint(hints_, handle_, control, *hint);
  }
  AddHint(hints_, handle_, reference_, words.reference_hint);
  AddHint(hints_, handle_, material_, words.material_hint);
  for (const FlangeRow& row : flanges_)
    SetWindowTextW(row.unit, Wide(words.dimension_unit).c_str());
  for (const BendRow& row : bends_) {
    SetWindowTextW(row.unit, Wide(words.angle_unit).c_str());
    SetWindowTextW(row.direction_caption, Wide(words.direction_caption).c_str());
    const LRESULT chosen = SendMessageW(row.direction, CB_GETCURSEL, 0, 0);
    SendMessageW(row.direction, CB_RESETCONTENT, 0, 0);
    AddDirections(row.direction);
    SendMessageW(row.direction, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  }
}

void FlatLengthDialog::AddDirections(HWND combo) const {
  for (const BendDirection direction : {BendDirection::kUp, BendDirection::kDown}) {
    SendMessageW(
        combo, CB_ADDSTRING, 0,
        reinterpret_cast<LPARAM>(Wide(DirectionText(direction, model_.Language())).c_str()));
  }
}

void FlatLengthDialog::ShowLanguage() {
  ShowWords();
  Measure();
  Renumber();
  PlaceRows();
  Display();
  Layout();
}

FlatLengthDialog::~FlatLengthDialog() {
  if (handle_ != nullptr) DestroyWindow(handle_);
  DeleteObject(total_font_);
  DeleteObject(font_);
}

void FlatLengthDialog::Raise() const { RaiseDialog(handle_); }

HWND FlatLengthDialog::Make(HWND parent, const wchar_t* kind, const std::string& text, DWORD style,
                            int id, DWORD ex_style) {
  return MakeControl(parent, kind, text, style, font_, id, ex_style);
}

FlatLengthDialog::FlangeRow FlatLengthDialog::MakeFlange(std::size_t flange) {
  return {Make(rows_, L"STATIC", "", SS_LEFT | SS_NOPREFIX),
          Make(rows_, L"EDIT", model_.Dimension(flange), WS_TABSTOP | ES_AUTOHSCROLL, 0,
               WS_EX_CLIENTEDGE),
          Make(rows_, L"STATIC", model_.Words().dimension_unit, SS_LEFT | SS_NOPREFIX)};
}

FlatLengthDialog::BendRow FlatLengthDialog::MakeBend(std::size_t bend) {
  BendRow row{
      Make(rows_, L"STATIC", "", SS_LEFT | SS_NOPREFIX),
      Make(rows_, L"EDIT", model_.Angle(bend), WS_TABSTOP | ES_AUTOHSCROLL, 0, WS_EX_CLIENTEDGE),
      Make(rows_, L"STATIC", model_.Words().angle_unit, SS_LEFT | SS_NOPREFIX),
      Make(rows_, L"STATIC", model_.Words().direction_caption, SS_LEFT | SS_NOPREFIX),
      Make(rows_, L"COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST),
      Make(rows_, L"STATIC", "", SS_LEFT | SS_NOPREFIX)};
  AddDirections(row.direction);
  SendMessageW(row.direction, CB_SETCURSEL, model_.Direction(bend) == BendDirection::kUp ? 0 : 1,
               0);
  return row;
}

void FlatLengthDialog::Name(HWND control, const std::string& name, const std::string& description) {
  NameForScreenReaders(control, name, description);
}

void FlatLengthDialog::Measure() {
  HDC dc = GetDC(handle_);
  HGDIOBJ before = SelectObject(dc, font_);
  const auto width = [dc](std::string_view text) { return TextSize(dc, Wide(text)).cx; };
  line_height_ = TextSize(dc, L"Ag").cy;
  // The widest numbers the rows can have.
  const std::size_t most = FlatLengthDialogModel::kMostFlanges;
  const texts::Language language = model_.Language();
  const FlatLengthWords words = model_.Words();
  caption_width_ = std::max(width(FlatLengthDialogModel::FlangeTextsOf(most - 1, language).caption),
                            width(FlatLengthDialogModel::BendTextsOf(most - 2, language).caption));
  box_width_ = width("0") * FlatLengthLayout::kBoxFigures;
  unit_width_ = std::max(width(words.dimension_unit), width(words.angle_unit));
  direction_caption_width_ = width(words.direction_caption);
  direction_width_ = std::max(width(DirectionText(BendDirection::kUp, language)),
                              width(DirectionText(BendDirection::kDown, language))) +
                     Px(kComboArrow);
  // Wider once the shop holds a measured deduction, which a bend may say.
  deduction_width_ = width(model_.WidestDeduction());
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);
}

void FlatLengthDialog::Layout() {
  RECT client{};
  GetClientRect(handle_, &client);
  const int margin = Px(kMargin);
  const int spacing = Px(kSpacing);
  const int button_height = Px(kButtonHeight);
  HDC dc = GetDC(handle_);
  HGDIOBJ before = SelectObject(dc, font_);
  const auto button_width = [&](HWND button) {
    return std::max<int>(Px(kSmallestButton),
                         TextSize(dc, ControlText(button)).cx + Px(kButtonPadding));
  };
  const int width = client.right - 2 * margin;
  // The window's figures, and "Appliquer à la fenêtre" beside them while
  // the part is worked out on its own.
  const int apply_width = apply_shown_ ? button_width(apply_) : 0;
  const int figures_width = apply_shown_ ? width - apply_width - spacing : width;
  const int figures_height = WrappedHeight(dc, ControlText(figures_), figures_width);
  figures_height_ = figures_height;
  const int figures_line = apply_shown_ ? std::max(figures_height, button_height) : figures_height;
  MoveWindow(figures_, margin, margin + (figures_line - figures_height) / 2, figures_width,
             figures_height, TRUE);
  MoveWindow(apply_, margin + width - apply_width, margin, apply_width, button_height, TRUE);

  // The part's line: its reference, material and "Étalonner…", then its
  // files at the right.
  const int part_top = margin + figures_line + spacing;
  const int label_top = part_top + (button_height - line_height_) / 2;
  const int box_top = part_top + (button_height - Px(kBoxHeight)) / 2;
  int part_x = margin;
  const auto label = [&](HWND caption) {
    const int caption_width = TextSize(dc, ControlText(caption)).cx;
    MoveWindow(caption, part_x, label_top, caption_width, line_height_, TRUE);
    part_x += caption_width + spacing;
  };
  const int right_edge = margin + width;
  const int files_width = button_width(open_part_) + spacing + button_width(save_part_);
  MoveWindow(save_part_, right_edge - button_width(save_part_), part_top, button_width(save_part_),
             button_height, TRUE);
  MoveWindow(open_part_, right_edge - files_width, part_top, button_width(open_part_),
             button_height, TRUE);
  label(reference_caption_);
  const int reference_width = TextSize(dc, L"0").cx * FlatLengthLayout::kReferenceFigures;
  MoveWindow(reference_, part_x, box_top, reference_width, Px(kBoxHeight), TRUE);
  part_x += reference_width + 2 * spacing;
  label(material_caption_);
  // The material's list as wide as the reference, narrower on a small
  // screen, its list dropped under it.
  const int material_room =
      right_edge - files_width - spacing - part_x - spacing - button_width(calibrate_);
  const int material_width =
      std::max(0, std::min(reference_width + Px(kComboArrow), material_room));
  MoveWindow(material_, part_x, box_top, material_width,
             Px(kBoxHeight) + kMaterialListRows * line_height_, TRUE);
  part_x += material_width + spacing;
  MoveWindow(calibrate_, part_x, part_top, button_width(calibrate_), button_height, TRUE);
  const int body_top = part_top + button_height + spacing;
  const int buttons_top = client.bottom - margin - button_height;
  const int body_bottom = buttons_top - spacing;

  // The rows whole across, however many stand down.
  const int gap = Px(kSpacing);
  const int rows_width = 2 * gap + caption_width_ + gap + box_width_ + gap + unit_width_ + gap +
                         direction_caption_width_ + gap + direction_width_ + gap + deduction_width_;
  const int pane_width = rows_width +
                         GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi_)) +
                         2 * GetSystemMetricsForDpi(SM_CXEDGE, static_cast<UINT>(dpi_));
  const int row_buttons_top = body_bottom - button_height;
  MoveWindow(pane_, margin, body_top, pane_width, std::max(0, row_buttons_top - spacing - body_top),
             TRUE);
  int x = margin;
  for (HWND button : {add_, remove_}) {
    MoveWindow(button, x, row_buttons_top, button_width(button), button_height, TRUE);
    x += button_width(button) + spacing;
  }

  // The profile above the message and the flat length.
  const int right = margin + pane_width + spacing;
  const int right_width = std::max(0, static_cast<int>(client.right) - margin - right);
  SelectObject(dc, total_font_);
  const int total_height = TextSize(dc, L"0").cy;
  SelectObject(dc, font_);
  const int caption_width = TextSize(dc, ControlText(total_caption_)).cx;
  const int total_top = body_bottom - total_height;
  MoveWindow(total_caption_, right, total_top + (total_height - line_height_) / 2, caption_width,
             line_height_, TRUE);
  MoveWindow(total_, right + caption_width + spacing, total_top,
             std::max(0, right_width - caption_width - spacing), total_height, TRUE);
  const int message_height = WrappedHeight(dc, ControlText(message_), right_width);
  message_height_ = message_height;
  const int message_top = total_top - spacing - message_height;
  MoveWindow(message_, right, message_top, right_width, message_height, TRUE);
  // How the flanges are measured, under the profile.
  const int convention_bottom = message_height > 0 ? message_top - spacing : total_top - spacing;
  const int convention_height = WrappedHeight(dc, ControlText(convention_), right_width);
  const int convention_top = convention_bottom - convention_height;
  MoveWindow(convention_, right, convention_top, right_width, convention_height, TRUE);
  const int profile_bottom = convention_top - spacing;
  MoveWindow(profile_, right, body_top, right_width, std::max(0, profile_bottom - body_top), TRUE);

  x = margin;
  for (HWND button : {copy_, print_, save_, export_}) {
    MoveWindow(button, x, buttons_top, button_width(button), button_height, TRUE);
    x += button_width(button) + spacing;
  }
  const int close_x = client.right - margin - button_width(close_);
  MoveWindow(close_, close_x, buttons_top, button_width(close_), button_height, TRUE);
  MoveWindow(help_, close_x - spacing - button_width(help_), buttons_top, button_width(help_),
             button_height, TRUE);
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);
  Scroll(scroll_);
  // A static moved and resized keeps the pixels it had: every control drawn
  // again in its new place (the rows widen after a calibration).
  RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FlatLengthDialog::PlaceRows(std::size_t first_row) {
  const int gap = Px(kSpacing);
  const int row_height = Px(kRowHeight);
  const int box_height = Px(kBoxHeight);
  const int label_top = (row_height - line_height_) / 2;
  const int box_top = (row_height - box_height) / 2;
  const int box_x = gap + caption_width_ + gap;
  const int unit_x = box_x + box_width_ + gap;
  const int direction_caption_x = unit_x + unit_width_ + gap;
  const int direction_x = direction_caption_x + direction_caption_width_ + gap;
  const int deduction_x = direction_x + direction_width_ + gap;
  const std::size_t rows = flanges_.size() + bends_.size();
  HDWP places = BeginDeferWindowPos(static_cast<int>(6 * (rows - std::min(first_row, rows))));
  const auto place = [&places](HWND control, int x, int y, int width, int height) {
    if (places != nullptr) {
      places = DeferWindowPos(places, control, nullptr, x, y, width, height,
                              SWP_NOZORDER | SWP_NOACTIVATE);
    }
  };
  for (std::size_t row = first_row; row < rows; ++row) {
    const int y = gap + static_cast<int>(row) * row_height;
    if (row % 2 == 0) {
      const FlangeRow& flange = flanges_[row / 2];
      place(flange.caption, gap, y + label_top, caption_width_, line_height_);
      place(flange.dimension, box_x, y + box_top, box_width_, box_height);
      place(flange.unit, unit_x, y + label_top, unit_width_, line_height_);
      continue;
    }
    const BendRow& bend = bends_[row / 2];
    place(bend.caption, gap, y + label_top, caption_width_, line_height_);
    place(bend.angle, box_x, y + box_top, box_width_, box_height);
    place(bend.unit, unit_x, y + label_top, unit_width_, line_height_);
    place(bend.direction_caption, direction_caption_x, y + label_top, direction_caption_width_,
          line_height_);
    // A combo box's height holds its list, dropped.
    place(bend.direction, direction_x, y + box_top, direction_width_,
          box_height + kListRows * line_height_);
    place(bend.deduction, deduction_x, y + label_top, deduction_width_, line_height_);
  }
  if (places != nullptr) EndDeferWindowPos(places);
  rows_height_ = 2 * gap + static_cast<int>(rows) * row_height;
  SetWindowPos(rows_, nullptr, 0, 0, deduction_x + deduction_width_ + gap, rows_height_,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FlatLengthDialog::Scroll(int to) {
  RECT client{};
  GetClientRect(pane_, &client);
  const int page = client.bottom;
  scroll_ = std::clamp(to, 0, std::max(0, rows_height_ - page));
  SetWindowPos(rows_, nullptr, 0, -scroll_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  bar.nMin = 0;
  bar.nMax = std::max(0, rows_height_ - 1);
  bar.nPage = static_cast<UINT>(std::max(0, page));
  bar.nPos = scroll_;
  SetScrollInfo(pane_, SB_VERT, &bar, TRUE);
}

void FlatLengthDialog::ShowInPane(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, pane_, reinterpret_cast<POINT*>(&place), 2);
  RECT client{};
  GetClientRect(pane_, &client);
  const int top = place.top;
  const int bottom = top + Px(kBoxHeight);
  const int gap = Px(kSpacing);
  if (top < gap) {
    Scroll(scroll_ + top - gap);
  } else if (bottom > client.bottom - gap) {
    Scroll(scroll_ + bottom - client.bottom + gap);
  }
}

void FlatLengthDialog::Renumber(std::size_t from) {
  const texts::Language language = model_.Language();
  for (std::size_t i = from; i < flanges_.size(); ++i) {
    const FlatLengthDialogModel::FlangeTexts texts =
        FlatLengthDialogModel::FlangeTextsOf(i, language);
    SetWindowTextW(flanges_[i].caption, Wide(texts.caption).c_str());
    Name(flanges_[i].dimension, texts.name, texts.description);
  }
  for (std::size_t j = from; j < bends_.size(); ++j) {
    const FlatLengthDialogModel::BendTexts texts = FlatLengthDialogModel::BendTextsOf(j, language);
    SetWindowTextW(bends_[j].caption, Wide(texts.caption).c_str());
    Name(bends_[j].angle, texts.name, texts.description);
    Name(bends_[j].direction, texts.direction_name, texts.direction_description);
    // Its caption ("sens") read as the whole name, as on Linux.
    Name(bends_[j].direction_caption, texts.direction_name);
  }
}

void FlatLengthDialog::Restack(std::size_t bend) {
  // A new window stands last: the bend's boxes go after the flange before
  // it, the new flange's after them.
  HWND after = flanges_.at(bend).dimension;
  for (HWND control :
       {bends_.at(bend).angle, bends_.at(bend).direction, flanges_.at(bend + 1).dimension}) {
    SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control;
  }
}

void FlatLengthDialog::Display() {
  SetWindowTextW(figures_, Wide(model_.FiguresLine()).c_str());
  Name(figures_, model_.FiguresName());
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    SetWindowTextW(bends_[j].deduction, Wide(model_.DeductionText(j)).c_str());
    Name(bends_[j].deduction, model_.DeductionName(j));
  }
  SetWindowTextW(total_, Wide(model_.TotalText()).c_str());
  Name(total_, model_.TotalName());
  const ErrorText message = model_.MessageShown();
  SetWindowTextW(message_, message.text.empty() ? L"" : ShownErrorText(message).c_str());
  Name(message_, model_.MessageName());
  shape_ = ProfileOf(model_.Sheet());
  Name(profile_, model_.Words().profile_name, model_.ProfileDescription(shape_.failure));
  InvalidateRect(profile_, nullptr, FALSE);
  EnableWindow(add_, model_.CanAdd());
  EnableWindow(remove_, model_.CanRemove());
  EnableWindow(print_, model_.CanPrint());
  EnableWindow(save_, model_.CanPrint());
  EnableWindow(copy_, model_.CanCopy());
  EnableWindow(save_part_, model_.CanSavePart());
  EnableWindow(export_, model_.CanSavePart());
  EnableWindow(calibrate_, model_.CanCalibrate());
  const bool apply_shown = model_.OnPartValues();
  ShowWindow(apply_, apply_shown ? SW_SHOWNA : SW_HIDE);
  KeepFocusOnAnEnabledControl();
  // The message takes the lines it needs, above the flat length; the
  // figures theirs, beside "Appliquer à la fenêtre" while it shows.
  if (apply_shown != apply_shown_ || WrappedHeightOf(message_) != message_height_ ||
      WrappedHeightOf(figures_) != figures_height_) {
    apply_shown_ = apply_shown;
    Layout();
  }
}

int FlatLengthDialog::WrappedHeightOf(HWND control) const {
  RECT place{};
  GetWindowRect(control, &place);
  HDC dc = GetDC(handle_);
  HGDIOBJ before = SelectObject(dc, font_);
  const int height =
      WrappedHeight(dc, ControlText(control), static_cast<int>(place.right - place.left));
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);
  return height;
}

void FlatLengthDialog::KeepFocusOnAnEnabledControl() {
  // A button that turns itself off, or hides, under the focus would leave
  // Tab and Escape nowhere to go.
  const auto usable = [](HWND control) {
    return IsWindowEnabled(control) && IsWindowVisible(control);
  };
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(handle_, focus) && !usable(focus)) {
    FocusDimension(model_.CurrentFlange());
  }
  if (last_focus_ != nullptr && IsWindow(last_focus_) && !usable(last_focus_)) {
    last_focus_ = ControlOf({FlatLengthDialogModel::Box::kDimension, model_.CurrentFlange()});
  }
}

std::optional<FlatLengthDialog::Stop> FlatLengthDialog::StopOf(HWND control) const {
  return FlatLengthDialogModel::StopOf(control, flanges_, bends_);
}

HWND FlatLengthDialog::ControlOf(Stop stop) const {
  return FlatLengthDialogModel::ControlOf<HWND>(stop, flanges_, bends_);
}

void FlatLengthDialog::FocusDimension(std::size_t flange) {
  HWND box = flanges_.at(flange).dimension;
  SetFocus(box);
  SendMessageW(box, EM_SETSEL, 0, -1);
}

void FlatLengthDialog::Advance() {
  HWND focus = GetFocus();
  if (const std::optional<Stop> stop = StopOf(focus)) {
    // The last dimension: Enter adds nothing and stays.
    if (stop->box == FlatLengthDialogModel::Box::kDirection) return;
    if (const std::optional<Stop> next = model_.AfterEnter(*stop)) {
      HWND box = ControlOf(*next);
      SetFocus(box);
      SendMessageW(box, EM_SETSEL, 0, -1);
    }
    return;
  }
  // A button with the focus presses on Enter, as every Windows dialog's.
  for (HWND button : {apply_, calibrate_, open_part_, save_part_, add_, remove_, copy_, print_,
                      save_, export_, help_, close_}) {
    if (button == focus && IsWindowEnabled(button)) {
      SendMessageW(button, BM_CLICK, 0, 0);
      return;
    }
  }
}

void FlatLengthDialog::AddFlange() {
  const std::optional<FlatLengthDialogModel::RowChange> added = model_.AddFlange();
  if (!added) return;
  // The rows drawn once, when all of them stand in their new places.
  SendMessageW(rows_, WM_SETREDRAW, FALSE, 0);
  bends_.insert(bends_.begin() + static_cast<std::ptrdiff_t>(added->bend), MakeBend(added->bend));
  flanges_.insert(flanges_.begin() + static_cast<std::ptrdiff_t>(added->flange),
                  MakeFlange(added->flange));
  Renumber(added->bend);
  Restack(added->bend);
  PlaceRows(2 * added->bend + 1);
  Display();
  Scroll(scroll_);
  FocusDimension(model_.CurrentFlange());
  SendMessageW(rows_, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(rows_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FlatLengthDialog::RemoveFlange() {
  const std::optional<FlatLengthDialogModel::RowChange> removed = model_.RemoveFlange();
  if (!removed) return;
  SendMessageW(rows_, WM_SETREDRAW, FALSE, 0);
  // Where the focus goes, before a destroyed box hands it on to another.
  const std::size_t focus = model_.CurrentFlange();
  std::vector<HWND> gone = flanges_[removed->flange].Controls();
  for (HWND control : bends_[removed->bend].Controls()) gone.push_back(control);
  flanges_.erase(flanges_.begin() + static_cast<std::ptrdiff_t>(removed->flange));
  bends_.erase(bends_.begin() + static_cast<std::ptrdiff_t>(removed->bend));
  FocusDimension(focus);
  for (HWND control : gone) DestroyWindow(control);
  Renumber(removed->bend);
  PlaceRows(std::min(2 * removed->flange, 2 * removed->bend + 1));
  Display();
  Scroll(scroll_);
  SendMessageW(rows_, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(rows_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FlatLengthDialog::WindowBoxChanged(const EditBox& box) {
  if (handle_ == nullptr || !model_.Follows(box)) return;
  model_.Refresh();
  Display();
}

bool FlatLengthDialog::TakeMessage(MSG& message) {
  if (handle_ == nullptr || (message.hwnd != handle_ && !IsChild(handle_, message.hwnd))) {
    return false;
  }
  if (message.message == WM_MOUSEWHEEL) {
    // The wheel goes to the focus, which may keep it (an edit box does under
    // wine): the rows scroll under the pointer wherever the focus stands.
    const POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    RECT rows{};
    GetWindowRect(pane_, &rows);
    if (PtInRect(&rows, at)) {
      SendMessageW(pane_, WM_MOUSEWHEEL, message.wParam, message.lParam);
      return true;
    }
  }
  switch (RowKeyOf(message)) {
    case RowKey::kAdd:
      AddFlange();
      return true;
    case RowKey::kRemove:
      RemoveFlange();
      return true;
    case RowKey::kOpenPart:
      OpenPart();
      return true;
    case RowKey::kSavePart:
      if (model_.CanSavePart()) SavePart();
      return true;
    case RowKey::kHelp:
      ShowFlangeConventionHelp(handle_, owner_);
      return true;
    case RowKey::kSelectAll:
      if (const std::optional<Stop> stop = StopOf(message.hwnd);
          stop && stop->box != FlatLengthDialogModel::Box::kDirection) {
        SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
        return true;
      }
      break;
    case RowKey::kNone:
      break;
  }
  return IsDialogMessageW(handle_, &message) != 0;
}

void FlatLengthDialog::Command(int id) {
  switch (id) {
    case kAddButton:
      AddFlange();
      return;
    case kRemoveButton:
      RemoveFlange();
      return;
    case kCopyButton:
      if (model_.CanCopy()) PutOnClipboard(handle_, model_.CopyText());
      return;
    case kPrintButton:
      if (model_.CanPrint()) Print();
      return;
    case kSaveButton:
      if (model_.CanPrint()) SaveAsPdf();
      return;
    case kApplyButton:
      ApplyToWindow();
      return;
    case kCalibrateButton:
      Calibrate();
      return;
    case kOpenPartButton:
      OpenPart();
      return;
    case kSavePartButton:
      if (model_.CanSavePart()) SavePart();
      return;
    case kExportButton:
      if (model_.CanSavePart()) ExportBlank();
      return;
    case kHelpButton:
      ShowFlangeConventionHelp(handle_, owner_);
      return;
    case IDOK:  // Enter
      Advance();
      return;
    case IDCANCEL:  // Escape, and "Fermer"
      Close();
      return;
    default:
      return;
  }
}

void FlatLengthDialog::RowCommand(WPARAM wparam, LPARAM lparam) {
  auto* control = reinterpret_cast<HWND>(lparam);
  const std::optional<Stop> stop = StopOf(control);
  if (!stop) return;
  switch (HIWORD(wparam)) {
    case EN_CHANGE:
      if (stop->box == FlatLengthDialogModel::Box::kDimension) {
        model_.TypeDimension(stop->index, Utf8(ControlText(control)));
      } else {
        model_.TypeAngle(stop->index, Utf8(ControlText(control)));
      }
      Display();
      return;
    case CBN_SELCHANGE:
      model_.ChooseDirection(stop->index, SendMessageW(control, CB_GETCURSEL, 0, 0) == 1
                                              ? BendDirection::kDown
                                              : BendDirection::kUp);
      Display();
      return;
    case EN_SETFOCUS:
    case CBN_SETFOCUS:
      model_.Focused(*stop);
      ShowInPane(control);
      return;
    default:
      return;
  }
}

void FlatLengthDialog::FillMaterials() {
  SendMessageW(material_, CB_RESETCONTENT, 0, 0);
  for (const FlatLengthDialogModel::MaterialEntry& entry : model_.MaterialEntries()) {
    SendMessageW(material_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry.label).c_str()));
  }
  SendMessageW(material_, CB_SETCURSEL, model_.MaterialIndex(), 0);
}

void FlatLengthDialog::PartCommand(WPARAM wparam, LPARAM lparam) {
  auto* control = reinterpret_cast<HWND>(lparam);
  if (control == reference_ && HIWORD(wparam) == EN_CHANGE) {
    model_.TypeReference(Utf8(ControlText(reference_)));
    return;
  }
  if (control == material_ && HIWORD(wparam) == CBN_SELCHANGE) {
    const LRESULT chosen = SendMessageW(material_, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) return;
    model_.ChooseMaterial(static_cast<std::size_t>(chosen));
    Display();
  }
}

void FlatLengthDialog::SayFailure(const std::string& text) const {
  MessageBoxW(handle_, Wide(text).c_str(), Wide(model_.Words().title).c_str(),
              MB_OK | MB_ICONERROR);
}

void FlatLengthDialog::SavePart() {
  const FlatLengthWords words = model_.Words();
  const std::string path =
      AskFileToSave(handle_, {words.save_part_title, words.part_filter_name, kPartPattern,
                              kPartExtension, words.suggested_part_file});
  if (path.empty()) return;
  if (const std::optional<std::string> failure = model_.SavePart(path)) SayFailure(*failure);
}

void FlatLengthDialog::OpenPart() {
  const FlatLengthWords words = model_.Words();
  const std::string path =
      AskFileToOpen(handle_, {words.open_part_title, words.part_filter_name, kPartPattern,
                              kPartExtension, words.suggested_part_file});
  if (path.empty()) return;
  if (const std::optional<std::string> refusal = model_.OpenPart(path)) {
    SayFailure(*refusal);
    return;
  }
  Rebuild();
}

void FlatLengthDialog::ExportBlank() {
  const FlatLengthWords words = model_.Words();
  const std::string path =
      AskFileToSave(handle_, {words.export_blank_title, words.dxf_filter_name, kDxfPattern,
                              kDxfExtension, words.suggested_blank_file});
  if (path.empty()) return;
  if (const std::optional<std::string> failure = model_.ExportBlank(path)) SayFailure(*failure);
}

void FlatLengthDialog::ApplyToWindow() {
  const bool had_focus = GetFocus() == apply_;
  HWND last = nullptr;
  for (const FlatLengthDialogModel::Typing& typing : model_.TypingsForWindow()) {
    HWND box = WindowEditNamed(owner_, typing.box);
    if (box == nullptr) continue;
    // Typed over the box's whole text, as the user types it: the box tells
    // the window, which takes it as any typing.
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(typing.text).c_str()));
    last = box;
  }
  if (last == nullptr) return;
  SendMessageW(last, WM_KEYDOWN, VK_RETURN, 1);
  SendMessageW(last, WM_KEYUP, VK_RETURN, 0xC0000001);
  model_.Refresh();
  Display();
  // The button hides itself: the focus goes back to the rows.
  if (had_focus) FocusDimension(model_.CurrentFlange());
}

void FlatLengthDialog::Calibrate() {
  if (!model_.CanCalibrate()) return;
  if (!RunCalibrationDialog(handle_, owner_, model_.Fields(), model_.Sheet().format,
                            model_.ShopPath(), model_.CalibrationStart())) {
    return;
  }
  model_.ReloadShop();
  FillMaterials();
  // A DeltaL may now say it is measured: its column widens.
  Measure();
  PlaceRows();
  Display();
  Layout();
}

void FlatLengthDialog::Rebuild() {
  SendMessageW(rows_, WM_SETREDRAW, FALSE, 0);
  for (const FlangeRow& row : flanges_) {
    for (HWND control : row.Controls()) DestroyWindow(control);
  }
  for (const BendRow& row : bends_) {
    for (HWND control : row.Controls()) DestroyWindow(control);
  }
  flanges_.clear();
  bends_.clear();
  for (std::size_t i = 0; i < model_.Flanges(); ++i) {
    flanges_.push_back(MakeFlange(i));
    if (i + 1 < model_.Flanges()) bends_.push_back(MakeBend(i));
  }
  SetWindowTextW(reference_, Wide(model_.Reference()).c_str());
  FillMaterials();
  Renumber();
  PlaceRows();
  Display();
  Layout();
  Scroll(0);
  FocusDimension(model_.CurrentFlange());
  SendMessageW(rows_, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(rows_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FlatLengthDialog::DrawProfile(HDC dc, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  // Drawn off screen first: the profile never flickers as it follows the rows.
  HDC buffer = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ before = SelectObject(buffer, bitmap);
  const RECT all{0, 0, width, height};
  FillRect(buffer, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(buffer, &all, GetSysColorBrush(COLOR_BTNSHADOW));
  {
    // Its dimensions in the dialog's text size, written along slanting
    // flanges too.
    LOGFONTW face{};
    GetObjectW(font_, sizeof face, &face);
    TextStyle text;
    text.size = std::abs(face.lfHeight);
    GdiCanvas canvas(buffer);
    const double inset = Px(4);
    PaintProfile(canvas, {inset, inset, width - 2 * inset, height - 2 * inset}, shape_,
                 {dpi_ / 25.4, text, ProfileFit::kFill});
  }
  BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, before);
  DeleteObject(bitmap);
  DeleteDC(buffer);
}

PageDocument FlatLengthDialog::Document() const {
  FlatLengthWords words = model_.Words();
  return {kFlatLengthDocument, std::move(words.save_title), std::move(words.pdf_filter_name),
          std::move(words.suggested_file), std::move(words.printer_failure)};
}

void FlatLengthDialog::Print() {
  // The page as it stood when the user asked, whatever changes meanwhile.
  const FlatLengthSheet sheet = model_.Sheet();
  PrintPage(handle_, Document(), [&sheet](PageCanvas& page) { PaintFlatLengthPage(page, sheet); });
}

void FlatLengthDialog::SaveAsPdf() {
  const FlatLengthSheet sheet = model_.Sheet();
  SavePagePdf(
      handle_, Document(), [&sheet](PageCanvas& page) { PaintFlatLengthPage(page, sheet); },
      [this](const std::string& path) { return SaveFailureText(path, model_.Language()); });
}

void FlatLengthDialog::Close() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

LRESULT FlatLengthDialog::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (lparam != 0 && (reinterpret_cast<HWND>(lparam) == reference_ ||
                          reinterpret_cast<HWND>(lparam) == material_)) {
        PartCommand(wparam, lparam);
        return 0;
      }
      Command(LOWORD(wparam));
      return 0;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == message_) {
        return TextOnDialogFace(wparam, kFlatLengthMessageColor);
      }
      break;
    case WM_SIZE:
      if (Built()) Layout();
      return 0;
    case WM_GETMINMAXINFO: {
      // The rows' pane and a profile beside it, the buttons under them.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMinTrackSize.x = Px(FlatLengthLayout::kProfileMinimumWidth * 3);
      limits->ptMinTrackSize.y = Px(FlatLengthLayout::kProfileMinimumHeight * 2);
      return 0;
    }
    case WM_ACTIVATE:
      // The box that had the focus gets it back with the dialog.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle_, focus)) last_focus_ = focus;
      } else if (last_focus_ != nullptr && IsWindow(last_focus_) && IsWindowEnabled(last_focus_)) {
        SetFocus(last_focus_);
        return 0;
      }
      break;
    case WM_CLOSE:
      Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT FlatLengthDialog::ReceiveInRows(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) {
    RowCommand(wparam, lparam);
    return 0;
  }
  // The wheel and the rest go on to the pane.
  return DefWindowProcW(rows_, message, wparam, lparam);
}

LRESULT FlatLengthDialog::ReceiveInPane(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_VSCROLL: {
      SCROLLINFO bar{};
      bar.cbSize = sizeof bar;
      bar.fMask = SIF_ALL;
      GetScrollInfo(pane_, SB_VERT, &bar);
      const int row = Px(kRowHeight);
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          Scroll(scroll_ - row);
          break;
        case SB_LINEDOWN:
          Scroll(scroll_ + row);
          break;
        case SB_PAGEUP:
          Scroll(scroll_ - static_cast<int>(bar.nPage));
          break;
        case SB_PAGEDOWN:
          Scroll(scroll_ + static_cast<int>(bar.nPage));
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          Scroll(bar.nTrackPos);
          break;
        case SB_TOP:
          Scroll(0);
          break;
        case SB_BOTTOM:
          Scroll(rows_height_);
          break;
        default:
          break;
      }
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // Three rows a notch, as the desktop scrolls its lists.
      const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      Scroll(scroll_ - notches * 3 * Px(kRowHeight));
      return 0;
    }
    case WM_SIZE:
      if (Built()) Scroll(scroll_);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(pane_, message, wparam, lparam);
}

LRESULT FlatLengthDialog::ReceiveInProfile(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(profile_, &paint);
      RECT area{};
      GetClientRect(profile_, &area);
      DrawProfile(dc, area);
      EndPaint(profile_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    default:
      break;
  }
  return DefWindowProcW(profile_, message, wparam, lparam);
}

}  // namespace cintrelle::win32
