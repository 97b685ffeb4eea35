/*
 * Shows the shop's tables in a resizable, non-modal dialog, one tab per table, and edits them cell
 * by cell. editor_ holds the data and the message to show; the list is only a picture of it,
 * refilled after each change. One hidden edit control is laid over the chosen cell, given by row_
 * and column_, and StopEditing hands its text to editor_. An extra last row, kept in pending_,
 * collects a new row until editor_ accepts it. Keys reach TakeMessage from the message loop, while
 * clicks, notifications and painting come through Receive.
 */
#include "win32/shop_editor_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "win32/accessible_name.h"
#include "win32/control_text.h"
#include "win32/error_box.h"
#include "win32/file_dialog.h"
#include "win32/hint.h"
#include "win32/modal_dialog.h"
#include "win32/wide_text.h"
#include "window/file_path.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleAtelier";
// These ids come back in the low word of WM_COMMAND, so they must differ from each other and from
// IDOK and IDCANCEL, which the dialog also handles.
constexpr int kAddButton = 4001;
constexpr int kRemoveButton = 4002;
constexpr int kImportButton = 4003;
constexpr int kExportButton = 4004;
constexpr int kCellEditor = 4005;

// Design pixels at 96 dots per inch.
constexpr int kWidth = 720;
constexpr int kHeight = 420;
constexpr int kMargin = 9;
constexpr int kSpacing = 6;
constexpr int kTabHeight = 24;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 24;
// A button is as wide as its caption plus the padding, but never narrower than this: at 96 dots
// per inch a 60 pixel caption gives 84, a 40 pixel one gives 75.
constexpr int kSmallestButton = 75;
constexpr int kColumnPadding = 16;

}  // namespace

// Creates the window and all its controls, then shows the first table. The order counts: the
// common control classes and the font come before the controls that need them, and close_ is the
// last control that Layout places, which lets WM_SIZE tell whether they all exist.
ShopEditorDialog::ShopEditorDialog(HWND owner, const std::filesystem::path& shop_file,
                                   const NumberFormat& format, TableCsvCodec codec)
    : editor_(shop_file, format, std::move(codec)), owner_(owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);
  RegisterDialogClass(kClassName, WindowProcedure<ShopEditorDialog>);
  dpi_ = static_cast<int>(GetDpiForWindow(owner_));
  font_ = CreateMessageFont(static_cast<UINT>(dpi_));
  // This brush belongs to the system and must not be deleted, so the destructor frees only the
  // font.
  background_ = GetSysColorBrush(COLOR_BTNFACE);

  // Within the work area of the window's monitor, beside the window.
  const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX;
  const RECT place =
      PlaceOverOwner(owner_, kWidth, kHeight, style, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                     static_cast<UINT>(dpi_));
  // The result is not kept here: `this` travels as the creation parameter, and handle_ must be set
  // by the time the call returns, since Make uses it as the parent.
  CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName,
                  Wide(kShopEditorTitle).c_str(), style, place.left, place.top,
                  place.right - place.left, place.bottom - place.top, owner_, nullptr, instance,
                  this);

  message_ = Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  tabs_ = Make(WC_TABCONTROLW, "", WS_TABSTOP | WS_CLIPSIBLINGS);
  for (std::size_t tab = 0; tab < kTables.size(); ++tab) {
    std::wstring caption = Wide(CaptionOf(ShapeOf(kTables[tab])));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(tabs_, TCM_INSERTITEMW, tab, reinterpret_cast<LPARAM>(&item));
  }
  list_ = Make(WC_LISTVIEWW, "",
               WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 0,
               WS_EX_CLIENTEDGE);
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER,
               LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  // One edit control serves every cell: StartEditing moves it over the cell chosen, and its
  // visibility is what tells the other methods that an edit is open.
  cell_ = Make(L"EDIT", "", ES_AUTOHSCROLL | WS_BORDER, kCellEditor);
  ShowWindow(cell_, SW_HIDE);
  add_ = Make(L"BUTTON", std::string(kAddRowLabel), WS_TABSTOP | BS_PUSHBUTTON, kAddButton);
  remove_ =
      Make(L"BUTTON", std::string(kRemoveRowLabel), WS_TABSTOP | BS_PUSHBUTTON, kRemoveButton);
  import_ = Make(L"BUTTON", std::string(kImportLabel), WS_TABSTOP | BS_PUSHBUTTON, kImportButton);
  export_ = Make(L"BUTTON", std::string(kExportLabel), WS_TABSTOP | BS_PUSHBUTTON, kExportButton);
  // With IDCANCEL as its id, the button and the Escape key that IsDialogMessageW translates end in
  // the same branch of Command.
  close_ = Make(L"BUTTON", std::string(kCloseShopLabel), WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, instance, nullptr);
  SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  AddHint(hints_, handle_, add_, kAddRowHint);
  AddHint(hints_, handle_, remove_, kRemoveRowHint);
  AddHint(hints_, handle_, import_, kImportHint);
  AddHint(hints_, handle_, export_, kExportHint);
  NameForScreenReaders(handle_, kShopEditorTitle, kShopEditorDescription);
  for (const auto& [button, label, hint] : {std::tuple{add_, kAddRowLabel, kAddRowHint},
                                            std::tuple{remove_, kRemoveRowLabel, kRemoveRowHint},
                                            std::tuple{import_, kImportLabel, kImportHint},
                                            std::tuple{export_, kExportLabel, kExportHint}}) {
    NameForScreenReaders(button, label, hint);
  }
  // A file it cannot read is shown as far as nothing, and never changed.
  EnableWindow(add_, !editor_.ReadOnly());
  EnableWindow(remove_, !editor_.ReadOnly());
  // Importing needs both a file that may be changed and a CSV codec; exporting only reads, so the
  // codec is enough. Command tests the same conditions again.
  EnableWindow(import_, !editor_.ReadOnly() && editor_.HasCsv());
  EnableWindow(export_, editor_.HasCsv());

  ShowTable(0);
  ShowMessage();
  ShowWindow(handle_, SW_SHOW);
  SetFocus(list_);
}

// The window may have been closed already, hence the test. The font is deleted last, after the
// controls that draw with it; the tooltip, owned by the dialog, is destroyed along with it.
ShopEditorDialog::~ShopEditorDialog() {
  if (handle_ != nullptr) DestroyWindow(handle_);
  DeleteObject(font_);
}

void ShopEditorDialog::Raise() const { RaiseDialog(handle_); }

HWND ShopEditorDialog::Make(const wchar_t* kind, const std::string& text, DWORD style, int id,
                            DWORD ex_style) {
  return MakeControl(handle_, kind, text, style, font_, id, ex_style);
}

// With 5 rows in the file this gives 6 when it may be changed, the row of index 5 being the new
// one, and 5 when it is read-only.
std::size_t ShopEditorDialog::RowsShown() const {
  // The row after the last is the new one, while the file may be changed.
  return editor_.RowCount(Current()) + (editor_.ReadOnly() ? 0 : 1);
}

// Switches to another table and rebuilds the columns. An open edit is kept first, while tab_ still
// names the table it belongs to; after the change it would be written into the wrong one. Texts
// typed in an unfinished new row are dropped, since pending_ is reset to the new table's columns.
void ShopEditorDialog::ShowTable(std::size_t tab) {
  StopEditing(true);
  tab_ = tab;
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not call ShowTable again. It is needed when
  // the change comes from the keyboard.
  SendMessageW(tabs_, TCM_SETCURSEL, tab, 0);
  const ShopTableShape& shape = ShapeOf(Current());
  // Deletes the first column over and over until the list refuses, which means none is left.
  while (SendMessageW(list_, LVM_DELETECOLUMN, 0, 0) != 0) {
  }
  // The headings are measured in the dialog's own font, and the previous font is put back before
  // the context is released.
  HDC dc = GetDC(list_);
  HGDIOBJ before = SelectObject(dc, font_);
  for (std::size_t c = 0; c < shape.columns.size(); ++c) {
    std::wstring heading = Wide(ShopEditor::Heading(shape.columns[c]));
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = heading.data();
    column.cx = TextSize(dc, heading).cx + Px(kColumnPadding);
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  SelectObject(dc, before);
  ReleaseDC(list_, dc);
  pending_.assign(shape.columns.size(), std::string());
  NameForScreenReaders(list_, CaptionOf(shape), "");
  Fill();
  ChooseCell(0, 0);
}

// Rebuilds every row from editor_, then the new row from pending_. Emptying the list loses its
// selection, so an edit or a removal calls ChooseCell afterwards. Redrawing is off meanwhile to
// avoid flicker.
void ShopEditorDialog::Fill() {
  const ShopTable table = Current();
  const std::size_t columns = ShapeOf(table).columns.size();
  if (pending_.size() != columns) pending_.assign(columns, std::string());
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  const std::size_t rows = editor_.RowCount(table);
  for (std::size_t row = 0; row < RowsShown(); ++row) {
    for (std::size_t c = 0; c < columns; ++c) {
      std::wstring text = Wide(row < rows ? editor_.Cell(table, row, c) : pending_[c]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(row);
      item.iSubItem = static_cast<int>(c);
      item.pszText = text.data();
      // Inserting column 0 creates the row; the other columns can only be set on a row that
      // exists, so column 0 must come first.
      SendMessageW(list_, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, row,
                   reinterpret_cast<LPARAM>(&item));
    }
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
}

// Brings any request back into the table: in one of 3 columns, asking for column 3 gives 2, so
// callers may step past an edge without checking. With no row at all, row_ is 0 and nothing is
// selected. The shape must have at least one column.
void ShopEditorDialog::ChooseCell(int row, std::size_t column) {
  const int rows = static_cast<int>(RowsShown());
  row_ = std::clamp(row, 0, std::max(0, rows - 1));
  column_ = std::min(column, ShapeOf(Current()).columns.size() - 1);
  LVITEMW state{};
  state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  state.state = LVIS_FOCUSED | LVIS_SELECTED;
  if (rows > 0) {
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row_),
                 reinterpret_cast<LPARAM>(&state));
    SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row_), FALSE);
  }
  // The list knows nothing of column_, so a move within the same row changes no state of its own
  // and needs this repaint.
  InvalidateRect(list_, nullptr, FALSE);
}

// Does nothing on a read-only file, while an edit is already open, or when row_ lies beyond the
// rows shown. Callers that need the edit open test the cell's visibility afterwards.
void ShopEditorDialog::StartEditing() {
  if (editor_.ReadOnly() || IsWindowVisible(cell_) || row_ >= static_cast<int>(RowsShown())) {
    return;
  }
  RECT place{};
  // The message reads its request from the rectangle itself: the column in top, the part wanted in
  // left. For column 0, LVIR_BOUNDS would return the whole row, hence LVIR_LABEL.
  place.top = static_cast<LONG>(column_);
  place.left = column_ == 0 ? LVIR_LABEL : LVIR_BOUNDS;
  SendMessageW(list_, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row_),
               reinterpret_cast<LPARAM>(&place));
  // The rectangle is in the list's coordinates, but the edit control is a child of the dialog.
  MapWindowPoints(list_, handle_, reinterpret_cast<POINT*>(&place), 2);
  const auto row = static_cast<std::size_t>(row_);
  const std::string text = row < editor_.RowCount(Current()) ? editor_.Cell(Current(), row, column_)
                                                             : pending_.at(column_);
  SetWindowTextW(cell_, Wide(text).c_str());
  SetWindowPos(cell_, HWND_TOP, place.left, place.top, place.right - place.left,
               place.bottom - place.top + 2, SWP_SHOWWINDOW);
  SetFocus(cell_);
  SendMessageW(cell_, EM_SETSEL, 0, -1);
}

// Closes the edit, storing its text if `keep` is true and dropping it otherwise. A row_ below the
// row count changes a cell of the file; one equal to it is the new row. Without an open edit it
// does nothing, so it can be called at any time.
void ShopEditorDialog::StopEditing(bool keep) {
  if (!IsWindowVisible(cell_)) return;
  const std::string text = Utf8(ControlText(cell_));
  // Hidden before the focus moves: the EN_KILLFOCUS that follows calls StopEditing again, which
  // then finds the control invisible and returns instead of storing the text twice.
  ShowWindow(cell_, SW_HIDE);
  SetFocus(list_);
  if (keep) {
    const auto row = static_cast<std::size_t>(row_);
    if (row < editor_.RowCount(Current())) {
      // Refused, the cell shows what the file holds; saved, the file may
      // hold another program's changes too.
      editor_.SetCell(Current(), row, column_, text);
    } else {
      // The new row: added once what is typed in it makes a row; until then
      // its texts stay as typed, the message saying what is missing.
      pending_.at(column_) = text;
      if (editor_.AddRow(Current(), pending_)) pending_.assign(pending_.size(), std::string());
    }
    Fill();
    ShowMessage();
  }
  ChooseCell(row_, column_);
}

void ShopEditorDialog::AddRow() {
  if (editor_.ReadOnly()) return;
  // Taking the focus from an open edit makes it store its text, which may add a row. RowsShown is
  // therefore read only afterwards, and its last index is the new row.
  SetFocus(list_);
  ChooseCell(static_cast<int>(RowsShown()) - 1, 0);
  StartEditing();
}

// The new row is not in the file yet, so its index, equal to the row count, removes nothing. After
// the last of 5 rows goes, row_ stays 4, which is now the new row.
void ShopEditorDialog::RemoveRow() {
  const auto row = static_cast<std::size_t>(row_);
  if (editor_.ReadOnly() || row >= editor_.RowCount(Current())) return;
  editor_.RemoveRow(Current(), row);
  Fill();
  ShowMessage();
  ChooseCell(row_, column_);
}

// Lays the dialog out again each time, because the message's wrapped height moves the tabs and the
// list below it.
void ShopEditorDialog::ShowMessage() {
  const ErrorText& message = editor_.MessageText();
  SetWindowTextW(message_, message.text.empty() ? L"" : ShownErrorText(message).c_str());
  Layout();
}

// Stacks the message, the tabs and the list from the top, with the buttons fixed to the bottom and
// the list taking what is left. In a client of 720 by 420 at 96 dots per inch without a message,
// the buttons start at 386, the tabs at 9 and the list at 33, 347 high. In a small window, sizes
// stop at 0 rather than turn negative.
void ShopEditorDialog::Layout() {
  RECT client{};
  GetClientRect(handle_, &client);
  const int margin = Px(kMargin);
  const int spacing = Px(kSpacing);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
  HDC dc = GetDC(handle_);
  HGDIOBJ before = SelectObject(dc, font_);
  int y = margin;
  const int message = WrappedHeight(dc, ControlText(message_), width);
  MoveWindow(message_, margin, y, width, message, TRUE);
  if (message > 0) y += message + spacing;
  const int button_height = Px(kButtonHeight);
  const int buttons_top = client.bottom - margin - button_height;
  MoveWindow(tabs_, margin, y, width, Px(kTabHeight), TRUE);
  y += Px(kTabHeight);
  MoveWindow(list_, margin, y, width, std::max(0, buttons_top - spacing - y), TRUE);
  const auto button_width = [&](HWND button) {
    return std::max<int>(Px(kSmallestButton),
                         TextSize(dc, ControlText(button)).cx + Px(kButtonPadding));
  };
  int x = margin;
  for (HWND button : {add_, remove_, import_, export_}) {
    MoveWindow(button, x, buttons_top, button_width(button), button_height, TRUE);
    x += button_width(button) + spacing;
  }
  MoveWindow(close_, client.right - margin - button_width(close_), buttons_top,
             button_width(close_), button_height, TRUE);
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);
}

// Called for each message before it is dispatched; true means it was handled and must go no
// further. Messages for windows outside the dialog are refused at once, as are all of them once
// handle_ is null.
bool ShopEditorDialog::TakeMessage(MSG& message) {
  if (handle_ == nullptr || (message.hwnd != handle_ && !IsChild(handle_, message.hwnd))) {
    return false;
  }
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if (message.message == WM_KEYDOWN) {
    const auto key = static_cast<UINT>(message.wParam);
    if (message.hwnd == cell_) {
      if (key == VK_RETURN || key == VK_TAB) {
        StopEditing(true);
        return true;
      }
      if (key == VK_ESCAPE) {
        StopEditing(false);
        return true;
      }
      if (key == 'A' && control && !shift) {
        SendMessageW(cell_, EM_SETSEL, 0, -1);
        return true;
      }
      // Other keys go to the edit control without IsDialogMessageW, which could take them for
      // navigation.
      return false;
    }
    if (key == VK_TAB && control) {
      const std::size_t count = kTables.size();
      // Adding count - 1 steps back without going below zero in unsigned arithmetic: with 3
      // tables, Shift from tab 0 gives (0 + 2) % 3 = 2, the last.
      ShowTable((tab_ + (shift ? count - 1 : 1)) % count);
      return true;
    }
    if (message.hwnd == list_) {
      switch (key) {
        case VK_LEFT:
          // The key is consumed even at the first column, otherwise the list would scroll
          // sideways. Up and down are left to the list, which reports the new row through
          // LVN_ITEMCHANGED.
          if (column_ > 0) ChooseCell(row_, column_ - 1);
          return true;
        case VK_RIGHT:
          ChooseCell(row_, column_ + 1);
          return true;
        case VK_F2:
        case VK_RETURN:
          StartEditing();
          return true;
        case VK_INSERT:
          if (!control && !shift) {
            AddRow();
            return true;
          }
          break;
        case VK_DELETE:
          // Only Ctrl+Delete removes a row; Delete alone does not.
          if (control) {
            RemoveRow();
            return true;
          }
          break;
        default:
          break;
      }
    }
  }
  // A figure typed on a cell starts its editing, as a spreadsheet does.
  if (message.message == WM_CHAR && message.hwnd == list_ && message.wParam >= 0x20 && !control) {
    StartEditing();
    // The typed character replaces the old text, with the caret after it. When editing is refused
    // the character is still consumed, so that the list does not search its rows for it.
    if (IsWindowVisible(cell_)) {
      const wchar_t typed[2] = {static_cast<wchar_t>(message.wParam), L'\0'};
      SetWindowTextW(cell_, typed);
      SendMessageW(cell_, EM_SETSEL, 1, 1);
    }
    return true;
  }
  return IsDialogMessageW(handle_, &message) != 0;
}

// The table shown, replaced by a CSV file read and checked whole first.
void ShopEditorDialog::Import() {
  const ShopTable table = Current();
  const std::string path = AskFileToOpen(
      handle_, {ImportTitle(ShapeOf(table)), kCsvFilterName, kCsvPattern, kCsvExtension, {}});
  if (path.empty()) return;
  editor_.Import(table, FilePath(path));
  // The list and the message are refreshed whatever came of the import, so both show what editor_
  // now holds.
  Fill();
  ShowMessage();
}

void ShopEditorDialog::Export() {
  const ShopTable table = Current();
  const ShopTableShape& shape = ShapeOf(table);
  const std::string suggested = SuggestedCsvFile(shape);
  const std::string path = AskFileToSave(
      handle_, {ExportTitle(shape), kCsvFilterName, kCsvPattern, kCsvExtension, suggested});
  if (path.empty()) return;
  editor_.Export(table, FilePath(path));
  // Exporting leaves the table as it was, so only the message needs refreshing.
  ShowMessage();
}

void ShopEditorDialog::Command(int id) {
  switch (id) {
    case kAddButton:
      AddRow();
      return;
    case kRemoveButton:
      RemoveRow();
      return;
    case kImportButton:
      if (editor_.HasCsv() && !editor_.ReadOnly()) Import();
      return;
    case kExportButton:
      if (editor_.HasCsv()) Export();
      return;
    // Enter arrives here through IsDialogMessageW, since no button is made the default. It presses
    // the button that has the focus, and does nothing elsewhere. close_ stands last in the list
    // because its click destroys the window.
    case IDOK: {
      HWND focus = GetFocus();
      for (HWND button : {add_, remove_, import_, export_, close_}) {
        if (button == focus && IsWindowEnabled(button)) SendMessageW(button, BM_CLICK, 0, 0);
      }
      return;
    }
    case IDCANCEL:
      Close();
      return;
    default:
      return;
  }
}

void ShopEditorDialog::Close() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

// Handles the messages of the dialog's window; those that leave the switch by a break go to
// DefWindowProcW. The cell editor's notifications are taken out before Command sees them.
LRESULT ShopEditorDialog::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == kCellEditor) {
        // Left with the mouse: kept, as Enter keeps it.
        if (HIWORD(wparam) == EN_KILLFOCUS) StopEditing(true);
        return 0;
      }
      Command(LOWORD(wparam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->hwndFrom == tabs_ && header->code == TCN_SELCHANGE) {
        ShowTable(static_cast<std::size_t>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
        return 0;
      }
      if (header->hwndFrom != list_) break;
      switch (header->code) {
        case LVN_ITEMCHANGED: {
          const auto* change = reinterpret_cast<const NMLISTVIEW*>(lparam);
          // Only the item gaining the focus matters: the one losing it is reported too, and would
          // set row_ back. column_ stays as it was.
          if ((change->uNewState & LVIS_FOCUSED) != 0 && change->iItem >= 0) {
            row_ = change->iItem;
            InvalidateRect(list_, nullptr, FALSE);
          }
          return 0;
        }
        case NM_CLICK:
        case NM_DBLCLK: {
          const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lparam);
          if (click->iItem >= 0) {
            // A click below the rows has item -1 and is ignored; a negative column counts as the
            // first.
            ChooseCell(click->iItem, static_cast<std::size_t>(std::max(0, click->iSubItem)));
            if (header->code == NM_DBLCLK) StartEditing();
          }
          return 0;
        }
        case NM_CUSTOMDRAW: {
          // The cell chosen stands out; the row's selection does not.
          auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lparam);
          switch (draw->nmcd.dwDrawStage) {
            case CDDS_PREPAINT:
              // Each stage must ask for the next: this return requests one call per row, and the
              // row's return requests one per cell, where the colours are set.
              return CDRF_NOTIFYITEMDRAW;
            case CDDS_ITEMPREPAINT:
              // With these states left on, the list would paint its own selection colours over the
              // row.
              draw->nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
              return CDRF_NOTIFYSUBITEMDRAW;
            case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
              const bool chosen = static_cast<int>(draw->nmcd.dwItemSpec) == row_ &&
                                  draw->iSubItem == static_cast<int>(column_);
              draw->clrText = GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
              draw->clrTextBk = GetSysColor(chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW);
              return CDRF_NEWFONT;
            }
            default:
              return CDRF_DODEFAULT;
          }
        }
        default:
          break;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == message_) {
        auto dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, ToColorRef(kShopEditorMessageColor));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(background_);
      }
      break;
    case WM_SIZE:
      // Creating the window already sends WM_SIZE, before the controls exist; the constructor's
      // ShowMessage does the first layout.
      if (close_ != nullptr) Layout();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

}  // namespace cintrelle::win32
