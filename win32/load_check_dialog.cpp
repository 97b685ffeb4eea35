/*
 * Shows the load check in native controls, drawn from a model that works everything out. A choice
 * or a typed Rm comes in as WM_COMMAND, Command hands it to the model, and Display reads every
 * result back and ends with Layout, because wrapped texts change height. A change in the main
 * window's boxes goes through the model's Refresh to the same Display. Controls are made once, in
 * the constructor, and keep their index in the arrays, which ties captions, lists, hints and
 * commands together.
 */
#include "win32/load_check_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/accessible_name.h"
#include "win32/clipboard.h"
#include "win32/control_text.h"
#include "win32/error_box.h"
#include "win32/hint.h"
#include "win32/modal_dialog.h"
#include "win32/wide_text.h"

namespace cintrelle::win32 {

namespace {

constexpr wchar_t kClassName[] = L"CintrelleControleDeCharge";
// Ids run on from here by index, so the die list is 3002. The copy button's id must stay beyond
// the last of them.
constexpr int kFirstChoice = 3001;  // the lists and the Rm box, in order
constexpr int kCopyButton = 3010;

// Design pixels at 96 dots per inch.
constexpr int kWidth = 640;
constexpr int kHeight = 470;
constexpr int kMargin = 9;
constexpr int kSpacing = 6;
constexpr int kRowHeight = 26;
constexpr int kBoxHeight = 21;
constexpr int kChoiceWidth = 280;
constexpr int kFigureWidth = 60;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 24;
constexpr int kSmallestButton = 75;
constexpr int kListRows = 12;  // a list, dropped

// Same face and size, only the weight changed. The caller owns the new font.
HFONT Bold(HFONT font) {
  LOGFONTW face{};
  GetObjectW(font, sizeof face, &face);
  face.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&face);
}

}  // namespace

LoadCheckDialog::LoadCheckDialog(HWND owner, const CalculatorWindow& window,
                                 const std::filesystem::path& shop_file)
    : model_(window, window.Format(), shop_file),
      words_(LoadCheckWordsIn(window.App().Language())),
      owner_(owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterDialogClass(kClassName, WindowProcedure<LoadCheckDialog>);
  dpi_ = static_cast<int>(GetDpiForWindow(owner_));
  font_ = CreateMessageFont(static_cast<UINT>(dpi_));
  bold_ = Bold(font_);
  // A system brush, which is not ours to delete, unlike the two fonts.
  background_ = GetSysColorBrush(COLOR_BTNFACE);

  // Within the work area of the window's monitor, beside the window.
  const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX;
  const RECT place =
      PlaceOverOwner(owner_, kWidth, kHeight, style, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                     static_cast<UINT>(dpi_));
  // The result is not kept: `this` goes along as the creation parameter, and handle_ has to be set
  // while this call runs, since each Make below uses it as the parent.
  CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName,
                  Wide(words_.load_check_title).c_str(), style, place.left, place.top,
                  place.right - place.left, place.bottom - place.top, owner_, nullptr, instance,
                  this);

  // In the order of the tabs.
  shop_note_ = Make(L"STATIC", model_.ShopNote(), SS_LEFT | SS_NOPREFIX);
  const std::array<std::string_view, kChoices> captions = {
      words_.press_caption, words_.die_caption, words_.punch_caption, words_.check_material_caption,
      words_.rm_caption};
  const std::array<std::vector<std::string>, 4> lists = {
      model_.PressChoices(), model_.DieChoices(), model_.PunchChoices(), model_.MaterialChoices()};
  // The order is press, die, punch, material, Rm, and Command's switch counts on it. The first
  // four are lists, the last is an edit box.
  for (std::size_t i = 0; i < kChoices; ++i) {
    captions_[i] = Make(L"STATIC", std::string(captions[i]), SS_LEFT | SS_NOPREFIX);
    const int id = kFirstChoice + static_cast<int>(i);
    choices_[i] = i < lists.size()
                      ? MakeChoice(id, lists[i])
                      : Make(L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, id, WS_EX_CLIENTEDGE);
  }
  for (auto& row : figures_) {
    row = {Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX), Make(L"STATIC", "", SS_RIGHT | SS_NOPREFIX),
           Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX)};
  }
  for (Line& line : lines_) {
    line = {Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX), Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX)};
    // Make gave the control the ordinary font. Layout must therefore measure these states in bold.
    SendMessageW(line.state, WM_SETFONT, reinterpret_cast<WPARAM>(bold_), FALSE);
  }
  notes_ = Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  suitable_caption_ = Make(L"STATIC", words_.suitable_dies_caption, SS_LEFT | SS_NOPREFIX);
  suitable_ = Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  message_ = Make(L"STATIC", "", SS_LEFT | SS_NOPREFIX);
  copy_ = Make(L"BUTTON", words_.copy_label, WS_TABSTOP | BS_PUSHBUTTON, kCopyButton);
  close_ = Make(L"BUTTON", words_.close_check_label, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);

  // A popup owned by the dialog, so it is destroyed along with it. It must exist before the hints
  // are added.
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, instance, nullptr);
  SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  const std::array<std::string_view, kChoices> hints = {words_.press_hint, words_.die_hint,
                                                        words_.punch_hint,
                                                        words_.check_material_hint, words_.rm_hint};
  const std::array<std::string_view, kChoices> names = {words_.press_name, words_.die_name,
                                                        words_.punch_name,
                                                        words_.check_material_name, words_.rm_name};
  for (std::size_t i = 0; i < kChoices; ++i) {
    AddHint(hints_, handle_, choices_[i], hints[i]);
    // A list is read by its caption, as on Linux.
    NameForScreenReaders(choices_[i], names[i], hints[i]);
    NameForScreenReaders(captions_[i], names[i], "");
  }
  AddHint(hints_, handle_, copy_, words_.copy_check_hint);
  NameForScreenReaders(handle_, words_.load_check_title, words_.load_check_description);
  NameForScreenReaders(copy_, words_.copy_label, words_.copy_check_hint);

  // Texts and places are settled before the window is first shown.
  Display();
  ShowWindow(handle_, SW_SHOW);
  SetFocus(choices_[0]);
}

LoadCheckDialog::~LoadCheckDialog() {
  // The window goes first, because its controls use the fonts until they are destroyed.
  if (handle_ != nullptr) DestroyWindow(handle_);
  DeleteObject(bold_);
  DeleteObject(font_);
}

void LoadCheckDialog::Raise() const { RaiseDialog(handle_); }

HWND LoadCheckDialog::Make(const wchar_t* kind, const std::string& text, DWORD style, int id,
                           DWORD ex_style) {
  return MakeControl(handle_, kind, text, style, font_, id, ex_style);
}

HWND LoadCheckDialog::MakeChoice(int id, const std::vector<std::string>& choices) {
  HWND list = Make(L"COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, id);
  for (const std::string& choice : choices) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(choice).c_str()));
  }
  // CB_SETCURSEL sends no CBN_SELCHANGE, so this first selection does not pass through Command to
  // the model.
  SendMessageW(list, CB_SETCURSEL, 0, 0);
  return list;
}

// Places everything from the top down with a running y, then hangs the buttons from the bottom
// edge. It depends on the texts already in the controls, so it has to run after they change as
// well as after a resize.
void LoadCheckDialog::Layout() {
  RECT client{};
  GetClientRect(handle_, &client);
  const int margin = Px(kMargin);
  const int spacing = Px(kSpacing);
  const int row = Px(kRowHeight);
  const int box = Px(kBoxHeight);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
  HDC dc = GetDC(handle_);
  HGDIOBJ before = SelectObject(dc, font_);
  const int line = TextSize(dc, L"Ag").cy;
  // Measures in whatever font the device context holds at the time of the call.
  const auto widest = [dc](const auto& controls) {
    int most = 0;
    for (HWND control : controls) most = std::max<int>(most, TextSize(dc, ControlText(control)).cx);
    return most;
  };
  // Gives back the height taken, which the caller adds to y.
  const auto wrapped = [&](HWND control, int x, int y, int room) {
    const int height = WrappedHeight(dc, ControlText(control), room);
    MoveWindow(control, x, y, room, height, TRUE);
    return height;
  };

  int y = margin;
  const int note = wrapped(shop_note_, margin, y, width);
  // An empty note takes neither height nor spacing, so it leaves no gap.
  if (note > 0) y += note + spacing;
  const int caption_width = widest(captions_) + spacing;
  for (std::size_t i = 0; i < kChoices; ++i) {
    // Caption and box are each centred in the row. At 96 dots per inch, a box of 21 in a row of 26
    // starts 2 pixels down.
    MoveWindow(captions_[i], margin, y + (row - line) / 2, caption_width, line, TRUE);
    // A list's height holds its entries, dropped.
    const int height = i + 1 < kChoices ? box + kListRows * line : box;
    // The box is 280 design pixels wide at most and shrinks with the window: with 300 pixels of
    // width and a caption column of 100, it gets 200.
    MoveWindow(choices_[i], margin + caption_width, y + (row - box) / 2,
               std::min(Px(kChoiceWidth), std::max(0, width - caption_width)), height, TRUE);
    y += row;
  }
  y += spacing;
  std::vector<HWND> figure_captions;
  for (const auto& figure : figures_) figure_captions.push_back(figure[0]);
  const int figure_caption_width = widest(figure_captions) + spacing;
  for (const auto& figure : figures_) {
    MoveWindow(figure[0], margin, y, figure_caption_width, line, TRUE);
    MoveWindow(figure[1], margin + figure_caption_width, y, Px(kFigureWidth), line, TRUE);
    MoveWindow(figure[2], margin + figure_caption_width + Px(kFigureWidth) + spacing, y,
               Px(kFigureWidth), line, TRUE);
    y += line + spacing / 2;
  }
  y += spacing;
  SelectObject(dc, bold_);
  std::vector<HWND> states;
  for (const Line& l : lines_) states.push_back(l.state);
  // The word sets a least width, so the column does not collapse when the states are empty, as
  // they are before there is a result.
  const int state_width = std::max<int>(widest(states), TextSize(dc, L"attention").cx) + spacing;
  SelectObject(dc, font_);
  for (const Line& l : lines_) {
    MoveWindow(l.state, margin, y, state_width, line, TRUE);
    const int height =
        wrapped(l.sentence, margin + state_width, y, std::max(0, width - state_width));
    // A row is at least one line high, even when its sentence is empty, so the state beside it has
    // room.
    y += std::max(height, line) + spacing / 2;
  }
  y += spacing;
  const int notes = wrapped(notes_, margin, y, width);
  if (notes > 0) y += notes + spacing;
  const int suitable_width = TextSize(dc, ControlText(suitable_caption_)).cx + spacing;
  MoveWindow(suitable_caption_, margin, y, suitable_width, line, TRUE);
  y += std::max(line, wrapped(suitable_, margin + suitable_width, y,
                              std::max(0, width - suitable_width))) +
       spacing;
  wrapped(message_, margin, y, width);

  const int button_height = Px(kButtonHeight);
  // Counted from the bottom, whatever height the texts above have taken.
  const int buttons_top = client.bottom - margin - button_height;
  const auto button_width = [&](HWND button) {
    return std::max<int>(Px(kSmallestButton),
                         TextSize(dc, ControlText(button)).cx + Px(kButtonPadding));
  };
  MoveWindow(copy_, margin, buttons_top, button_width(copy_), button_height, TRUE);
  MoveWindow(close_, client.right - margin - button_width(close_), buttons_top,
             button_width(close_), button_height, TRUE);
  // The device context must not be released with our font still selected.
  SelectObject(dc, before);
  ReleaseDC(handle_, dc);
  // Erases the background too, since moved controls can leave their old image behind.
  InvalidateRect(handle_, nullptr, TRUE);
}

void LoadCheckDialog::Display() {
  const std::vector<ResultsRow> figures = model_.FigureRows();
  // The number of rows is fixed: those the model does not supply are emptied, so no earlier figure
  // lingers.
  for (std::size_t row = 0; row < kFigures; ++row) {
    for (std::size_t cell = 0; cell < 3; ++cell) {
      const std::string text = row < figures.size() ? figures[row][cell] : std::string();
      SetWindowTextW(figures_[row][cell], Wide(text).c_str());
    }
  }
  // Without a check, the states, the sentences and the caption of the suitable dies are blanked,
  // but the model's error message can still show.
  const bool shown = model_.Check() != nullptr;
  const std::vector<Model::Line> lines = model_.Lines();
  // One step past the checks: the last line is the verdict. A check the model does not list gets
  // an empty line.
  for (std::size_t i = 0; i <= kChecks; ++i) {
    const Model::Line line =
        i < kChecks ? (i < lines.size() ? lines[i] : Model::Line{}) : model_.Verdict();
    // Stored before the text is set, because the repaint that follows asks for the colour through
    // WM_CTLCOLORSTATIC.
    colors_[i] = line.color;
    SetWindowTextW(lines_[i].state, shown ? Wide(line.state).c_str() : L"");
    // The state read with its sentence, as on Linux.
    NameForScreenReaders(lines_[i].state, shown ? line.name : std::string(), "");
    SetWindowTextW(lines_[i].sentence, shown ? Wide(line.sentence).c_str() : L"");
  }
  // The break goes before each note but the first, so two notes make two lines with no empty one
  // at the end.
  std::string notes;
  for (const std::string& note : model_.Notes()) notes += (notes.empty() ? "" : "\n") + note;
  SetWindowTextW(notes_, Wide(notes).c_str());
  SetWindowTextW(suitable_, Wide(model_.SuitableDies()).c_str());
  SetWindowTextW(suitable_caption_, shown ? Wide(words_.suitable_dies_caption).c_str() : L"");
  const ErrorText& error = model_.ErrorShown();
  SetWindowTextW(message_, error.text.empty() ? L"" : ShownErrorText(error).c_str());
  Layout();
}

void LoadCheckDialog::WindowBoxChanged(const EditBox& box) {
  if (handle_ == nullptr) return;
  const WindowFields& fields = model_.Window();
  for (const auto member : kLoadCheckFollowed) {
    // Boxes are told apart by address, so `box` must be the window's own object, not a copy. A box
    // outside the followed list changes nothing.
    if (&(fields.*member) != &box) continue;
    model_.Refresh();
    Display();
    return;
  }
}

// False leaves the message to the caller's loop, and that is the answer for other windows and once
// handle_ is null.
bool LoadCheckDialog::TakeMessage(MSG& message) {
  if (handle_ == nullptr || (message.hwnd != handle_ && !IsChild(handle_, message.hwnd))) {
    return false;
  }
  // Ctrl+A selects the Rm box's whole text, as in the window's boxes.
  if (message.message == WM_KEYDOWN && message.wParam == 'A' && GetKeyState(VK_CONTROL) < 0 &&
      GetKeyState(VK_SHIFT) >= 0 && message.hwnd == choices_[kChoices - 1]) {
    // From 0 to -1 is the whole text. The key is taken here, before IsDialogMessageW can turn it
    // into a character.
    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
    return true;
  }
  return IsDialogMessageW(handle_, &message) != 0;
}

void LoadCheckDialog::Command(WPARAM wparam, LPARAM lparam) {
  const int id = LOWORD(wparam);
  const int choice = id - kFirstChoice;
  // The sender's handle must match as well as the id. IDCANCEL, which is 2, gives a negative
  // index, and the copy button gives 9, so both fall through to the switch below.
  if (choice >= 0 && choice < static_cast<int>(kChoices) &&
      reinterpret_cast<HWND>(lparam) == choices_[static_cast<std::size_t>(choice)]) {
    // With nothing selected, CB_GETCURSEL gives -1, which would become a huge index once unsigned.
    // It is raised to 0, the first entry.
    const auto chosen = [&] {
      return static_cast<std::size_t>(std::max<LRESULT>(
          0, SendMessageW(choices_[static_cast<std::size_t>(choice)], CB_GETCURSEL, 0, 0)));
    };
    if (choice == static_cast<int>(kChoices) - 1) {
      if (HIWORD(wparam) != EN_CHANGE) return;
      model_.TypeRm(Utf8(ControlText(choices_[kChoices - 1])));
    } else {
      // Other notifications, such as the list opening or taking the focus, change no choice.
      // Moving through a closed list with the arrows does send this one, so the results follow.
      if (HIWORD(wparam) != CBN_SELCHANGE) return;
      switch (choice) {
        case 0:
          model_.ChoosePress(chosen());
          break;
        case 1:
          model_.ChooseDie(chosen());
          break;
        case 2:
          model_.ChoosePunch(chosen());
          break;
        default:
          model_.ChooseMaterial(chosen());
          break;
      }
    }
    // Display sets the text of statics only, so it cannot bring an EN_CHANGE back here.
    Display();
    return;
  }
  switch (id) {
    case kCopyButton:
      PutOnClipboard(handle_, model_.CopyText());
      return;
    case IDOK: {
      // Enter presses the button with the focus, as in every Windows dialog.
      HWND focus = GetFocus();
      // With the focus in a list or in the Rm box, Enter does nothing.
      if (focus == copy_ || focus == close_) SendMessageW(focus, BM_CLICK, 0, 0);
      return;
    }
    case IDCANCEL:  // Escape, and "Fermer"
      Close();
      return;
    default:
      return;
  }
}

// Destroys the window but not this object, which keeps its fonts until the destructor.
void LoadCheckDialog::Close() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

LRESULT LoadCheckDialog::Receive(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      Command(wparam, lparam);
      return 0;
    // Sent by a static about to paint. The background colour goes behind the letters and the
    // returned brush fills the rest, so both must be the dialog's own grey. Other statics get the
    // default colours.
    case WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<HDC>(wparam);
      const auto control = reinterpret_cast<HWND>(lparam);
      for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (control != lines_[i].state) continue;
        SetTextColor(dc, ToColorRef(colors_[i]));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(background_);
      }
      if (control == message_) {
        SetTextColor(dc, ToColorRef(kLoadCheckMessageColor));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(background_);
      }
      break;
    }
    case WM_SIZE:
      // A size message can arrive while the window is being created, before it has controls. The
      // close button is the last one made of those Layout moves, so its handle shows that all are
      // there.
      if (close_ != nullptr) Layout();
      return 0;
    case WM_ACTIVATE:
      // The control that had the focus gets it back with the dialog.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle_, focus)) last_focus_ = focus;
      } else if (last_focus_ != nullptr && IsWindow(last_focus_)) {
        // Returning here skips DefWindowProcW, which would give the focus to the dialog itself on
        // activation.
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

}  // namespace cintrelle::win32
