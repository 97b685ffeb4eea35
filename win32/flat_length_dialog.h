// The "Développé" dialog on Windows: a thin view of its model
// (window/flat_length_dialog.h), which holds the rows, the flange being
// edited, the rules of adding and removing, where Enter goes, what is enabled
// and every text. The view draws the model and forwards what the user does,
// as the Linux dialog does.
//
// Not modal: it stands beside the window, which still takes typing, and
// follows the window's boxes. The rows scroll in a pane of their own, each
// box a real edit control; the keys are the Linux dialog's (Insert or Ctrl++
// adds a flange, Ctrl+- removes one, Ctrl+O opens a part, Ctrl+S saves it,
// F1 is the help, Enter goes on, Escape closes), and the dialog manager's
// Tab goes along the part's line, the rows, then the buttons.
//
// "Appliquer à la fenêtre" types the part's values into the window's own
// edit controls, then Enter, as the user would: the window takes them
// through its own input path.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/page_output.h"
#include "win32/window_procedure.h"
#include "window/calculator_window.h"
#include "window/fields.h"
#include "window/flat_length_dialog.h"
#include "window/part_profile.h"

namespace cintrelle::win32 {

class FlatLengthDialog {
 public:
  // Opens beside `owner`, the focus in the first dimension.
  FlatLengthDialog(HWND owner, const CalculatorWindow& window);
  ~FlatLengthDialog();
  FlatLengthDialog(const FlatLengthDialog&) = delete;
  FlatLengthDialog& operator=(const FlatLengthDialog&) = delete;

  HWND Handle() const { return handle_; }
  // Until the user closes it.
  bool Open() const { return handle_ != nullptr; }
  // Brought forward and activated.
  void Raise() const;

  // A box of the window changed its text: the part follows the boxes it is
  // worked out on.
  void WindowBoxChanged(const EditBox& box);
  // Speaks the window's language, which the user has just switched.
  void ShowLanguage();

  // A message for the dialog, taken from the program's message loop: its own
  // keys, then the dialog manager's (Tab, Enter, Escape). False for a
  // message of another window.
  bool TakeMessage(MSG& message);

  const FlatLengthDialogModel& Model() const { return model_; }

 private:
  friend LRESULT CALLBACK WindowProcedure<FlatLengthDialog>(HWND, UINT, WPARAM, LPARAM);
  using Stop = FlatLengthDialogModel::Stop;

  struct FlangeRow {
    HWND caption, dimension, unit;
    std::vector<HWND> Controls() const { return {caption, dimension, unit}; }
  };
  struct BendRow {
    HWND caption, angle, unit, direction_caption, direction, deduction;
    std::vector<HWND> Controls() const {
      return {caption, angle, unit, direction_caption, direction, deduction};
    }
  };
  // The rows' pane, which scrolls the sheet of rows inside it, the sheet,
  // and the profile: windows of their own, whose messages come back here.
  struct Pane {
    FlatLengthDialog* dialog;
    void Attach(HWND handle) { dialog->pane_ = handle; }
    LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam) {
      return dialog->ReceiveInPane(message, wparam, lparam);
    }
  };
  struct Rows {
    FlatLengthDialog* dialog;
    void Attach(HWND handle) { dialog->rows_ = handle; }
    LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam) {
      return dialog->ReceiveInRows(message, wparam, lparam);
    }
  };
  struct Profile {
    FlatLengthDialog* dialog;
    void Attach(HWND handle) { dialog->profile_ = handle; }
    LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam) {
      return dialog->ReceiveInProfile(message, wparam, lparam);
    }
  };
  friend LRESULT CALLBACK WindowProcedure<Pane>(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK WindowProcedure<Rows>(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK WindowProcedure<Profile>(HWND, UINT, WPARAM, LPARAM);

  void Attach(HWND handle) { handle_ = handle; }
  bool Built() const { return close_ != nullptr; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT ReceiveInPane(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT ReceiveInRows(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT ReceiveInProfile(UINT message, WPARAM wparam, LPARAM lparam);

  HWND Make(HWND parent, const wchar_t* kind, const std::string& text, DWORD style, int id = 0,
            DWORD ex_style = 0);
  FlangeRow MakeFlange(std::size_t flange);
  BendRow MakeBend(std::size_t bend);
  void Name(HWND control, const std::string& name, const std::string& description = {});
  // The texts that only the language changes.
  void ShowWords();
  void AddDirections(HWND combo) const;
  void Measure();
  void Layout();
  // The rows from this one on (a flange's row, then its bend's), and the
  // sheet's size; those above stay where they stand.
  void PlaceRows(std::size_t first_row = 0);
  void Scroll(int to);
  void ShowInPane(HWND control);
  // The rows from this flange on, and the bends from this bend on.
  void Renumber(std::size_t from = 0);
  // Tabs go in the order of the windows: the rows' own.
  void Restack(std::size_t bend);
  void Display();
  // The height a static's text takes, wrapped to its width.
  int WrappedHeightOf(HWND control) const;
  void KeepFocusOnAnEnabledControl();
  void RowCommand(WPARAM wparam, LPARAM lparam);
  void Command(int id);
  std::optional<Stop> StopOf(HWND control) const;
  HWND ControlOf(Stop stop) const;
  void Advance();
  void FocusDimension(std::size_t flange);
  void AddFlange();
  void RemoveFlange();
  // All the rows made again from the model's: a part opened.
  void Rebuild();
  void FillMaterials();
  void PartCommand(WPARAM wparam, LPARAM lparam);
  void SavePart();
  void OpenPart();
  void ExportBlank();
  void ApplyToWindow();
  void Calibrate();
  void SayFailure(const std::string& text) const;
  void DrawProfile(HDC dc, const RECT& area);
  PageDocument Document() const;
  void Print();
  void SaveAsPdf();
  void Close();
  int Px(int design) const { return MulDiv(design, dpi_, 96); }

  FlatLengthDialogModel model_;
  Pane pane_messages_{this};
  Rows rows_messages_{this};
  Profile profile_messages_{this};
  HWND owner_;
  HWND handle_ = nullptr;
  HWND pane_ = nullptr;
  HWND rows_ = nullptr;
  HWND profile_ = nullptr;
  HWND figures_ = nullptr;
  HWND message_ = nullptr;
  HWND total_caption_ = nullptr;
  HWND total_ = nullptr;
  HWND add_ = nullptr;
  HWND remove_ = nullptr;
  HWND copy_ = nullptr;
  HWND print_ = nullptr;
  HWND save_ = nullptr;
  HWND close_ = nullptr;
  HWND apply_ = nullptr;
  HWND reference_caption_ = nullptr;
  HWND reference_ = nullptr;
  HWND material_caption_ = nullptr;
  HWND material_ = nullptr;
  HWND calibrate_ = nullptr;
  HWND open_part_ = nullptr;
  HWND save_part_ = nullptr;
  HWND export_ = nullptr;
  HWND help_ = nullptr;
  HWND convention_ = nullptr;
  HWND hints_ = nullptr;
  HWND last_focus_ = nullptr;
  std::vector<FlangeRow> flanges_;
  std::vector<BendRow> bends_;
  PartProfile shape_;  // the profile as last worked out
  HFONT font_ = nullptr;
  HFONT total_font_ = nullptr;
  int dpi_ = 96;
  int scroll_ = 0;          // how far the rows are scrolled up, in pixels
  int rows_height_ = 0;     // the sheet of all the rows, in pixels
  int message_height_ = 0;  // as last laid out
  int figures_height_ = 0;  // as last laid out
  bool apply_shown_ = false;
  // Widths of the rows' columns and of the buttons, in the dialog's font.
  int caption_width_ = 0, box_width_ = 0, unit_width_ = 0, direction_caption_width_ = 0,
      direction_width_ = 0, deduction_width_ = 0, line_height_ = 0;
};

}  // namespace cintrelle::win32
