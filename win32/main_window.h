// The main window on screen, built from the design table: the picture, the
// labels, the edit boxes bound to the model's fields and the arrows bound to
// its spinners, with their hints. Nothing is placed by hand here: every
// place, size, text, colour and hint comes from the design, at the scale of
// the monitor the window stands on.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win32/error_box.h"
#include "win32/field_edit.h"
#include "win32/window_commands.h"
#include "win32/window_font.h"
#include "win32/window_procedure.h"
#include "win32/window_scale.h"
#include "window/calculator_window.h"

namespace cintrelle::win32 {

// The edit control of the window's box of this design name, which takes
// typing as the user's; nullptr when there is none.
HWND WindowEditNamed(HWND window, std::string_view name);

class MainWindow {
 public:
  MainWindow(CalculatorWindow& model, MessageErrorBox& error_box, TableCsvCodec csv = {});
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return handle_; }
  HACCEL Accelerators() const { return commands_.Accelerators(); }
  // A message of a dialog that stands beside the window, taken by it.
  bool DialogMessage(MSG& message) { return commands_.DialogMessage(message); }
  // By design name; nullptr when there is none.
  FieldEdit* Edit(std::string_view name) const;

  // Puts the window on screen with the focus in the first edit box, its
  // whole text selected.
  void ShowAtStart(int show);

  // The window, its error box and the dialogs it opens speak `language`
  // from now on: its title, captions, hints and picture are put into it at
  // once, and its face chosen again for the captions it now shows.
  void SetLanguage(texts::Language language);

 private:
  struct Label {
    HWND handle;
    const design::Control* control;
  };
  struct Arrows {
    HWND handle;
    Spinner* spinner;
    const design::Control* control;
  };

  friend LRESULT CALLBACK WindowProcedure<MainWindow>(HWND, UINT, WPARAM, LPARAM);
  // From WM_NCCREATE, inside CreateWindowExW: the window's messages reach
  // Receive while the constructor has still to build the controls.
  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  void Build();
  void AddHints();
  // What screen readers are told of a caption and of a pair of arrows, in
  // the window's language.
  void NameLabel(const Label& label) const;
  void NameArrows(const Arrows& arrows) const;
  void LoadPicture();
  std::wstring Caption(const design::Control& label) const;
  void Lay(UINT dpi, const RECT& work_area);
  // What the window's fonts must show whole, and in how many pixels.
  std::vector<TextRoom> TextRooms() const;
  void PaintBackground(HDC dc) const;
  HBRUSH Brush(Color color);
  LRESULT ArrowPressed(const NMUPDOWN& press);
  void LetGoLater(HWND arrows);
  FieldEdit* EditOf(HWND handle) const;

  CalculatorWindow& model_;
  MessageErrorBox& error_box_;
  WindowCommands commands_;
  HWND handle_ = nullptr;
  HWND hints_ = nullptr;
  HWND last_focus_ = nullptr;
  std::vector<std::unique_ptr<FieldEdit>> edits_;
  std::vector<Label> labels_;
  std::vector<Arrows> arrows_;
  std::map<std::uint32_t, HBRUSH> brushes_;
  HBITMAP picture_ = nullptr;
  SIZE picture_size_{};
  WindowScale scale_;
  std::unique_ptr<WindowFonts> fonts_;
};

}  // namespace cintrelle::win32
