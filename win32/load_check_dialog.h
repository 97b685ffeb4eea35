// The "Contrôle de charge" dialog on Windows: a thin view of its model
// (window/load_check_dialog.h), which reads the shop, works the check out and
// holds every text, as the Linux dialog is.
//
// Not modal: it stands beside the window, which still takes typing, and
// follows the window's boxes the check reads. The dialog manager's Tab goes
// through the choices, the Rm box and the buttons; Escape closes.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <filesystem>

#include "win32/window_procedure.h"
#include "window/calculator_window.h"
#include "window/fields.h"
#include "window/load_check_dialog.h"
#include "window/load_check_text.h"

namespace cintrelle::win32 {

class LoadCheckDialog {
 public:
  using Model = cintrelle::LoadCheckDialog;

  // Opens beside `owner`, the focus in the press's list; reads the shop's
  // file now.
  LoadCheckDialog(HWND owner, const CalculatorWindow& window,
                  const std::filesystem::path& shop_file);
  ~LoadCheckDialog();
  LoadCheckDialog(const LoadCheckDialog&) = delete;
  LoadCheckDialog& operator=(const LoadCheckDialog&) = delete;

  HWND Handle() const { return handle_; }
  bool Open() const { return handle_ != nullptr; }
  void Raise() const;

  // A box of the window changed its text: the check follows those it reads.
  void WindowBoxChanged(const EditBox& box);
  // A message for the dialog, from the program's message loop; false for a
  // message of another window.
  bool TakeMessage(MSG& message);

  const Model& Check() const { return model_; }

 private:
  friend LRESULT CALLBACK WindowProcedure<LoadCheckDialog>(HWND, UINT, WPARAM, LPARAM);
  static constexpr std::size_t kChoices = 5;  // press, die, punch, material, Rm
  static constexpr std::size_t kChecks = 4;
  static constexpr std::size_t kFigures = kLoadCheckFigureRows;

  struct Line {
    HWND state = nullptr, sentence = nullptr;
  };

  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  HWND Make(const wchar_t* kind, const std::string& text, DWORD style, int id = 0,
            DWORD ex_style = 0);
  HWND MakeChoice(int id, const std::vector<std::string>& choices);
  void Layout();
  void Display();
  void Command(WPARAM wparam, LPARAM lparam);
  void Close();
  int Px(int design) const { return MulDiv(design, dpi_, 96); }

  Model model_;
  LoadCheckWords words_;  // in the window's language as the dialog opens
  HWND owner_;
  HWND handle_ = nullptr;
  HWND shop_note_ = nullptr;
  std::array<HWND, kChoices> captions_{};
  std::array<HWND, kChoices> choices_{};  // the four lists, then the Rm box
  std::array<std::array<HWND, 3>, kFigures> figures_{};
  std::array<Line, kChecks + 1> lines_{};  // the checks, then the verdict
  std::array<Color, kChecks + 1> colors_{};
  HWND notes_ = nullptr;
  HWND suitable_caption_ = nullptr;
  HWND suitable_ = nullptr;
  HWND message_ = nullptr;
  HWND copy_ = nullptr;
  HWND close_ = nullptr;
  HWND hints_ = nullptr;
  HWND last_focus_ = nullptr;
  HFONT font_ = nullptr;
  HFONT bold_ = nullptr;
  HBRUSH background_ = nullptr;
  int dpi_ = 96;
};

}  // namespace cintrelle::win32
