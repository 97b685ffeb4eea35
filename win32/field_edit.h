// An EDIT control showing one field of the model. Every change of its text
// that the program did not write (a keystroke, a paste, a cut, an undo) is
// one user edit in the model; each text or colour the program writes is
// shown without notifying the model again.
//
// A text too wide for the box is drawn narrower, so that it shows whole, as
// far as a fifth of its width; beyond that it scrolls in the box as usual.
//
// Keys beside the control's own: Enter recalculates, Up and Down act as the
// box's arrows when it has a spinner (Up being "suivant"), and the keys of
// the box's commands in the window model's table (window/command_table.h):
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo as many edits as were made
// since the program last wrote the box, Ctrl+A selects the whole text.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "texts/language.h"
#include "win32/window_font.h"
#include "window/command_table.h"
#include "window/design.h"
#include "window/fields.h"

namespace cintrelle::win32 {

class FieldEdit : public EditView {
 public:
  FieldEdit(EditBox& field, const design::Control& control, texts::Language language, HWND parent,
            int id);
  ~FieldEdit() override;
  FieldEdit(const FieldEdit&) = delete;
  FieldEdit& operator=(const FieldEdit&) = delete;

  HWND Handle() const { return handle_; }
  EditBox& Field() const { return field_; }
  const design::Control& Design() const { return control_; }

  // What screen readers are told of it, in `language`.
  void SetLanguage(texts::Language language);

  // The fonts it shows its text in: the window's bold, or a narrower one.
  void SetFonts(WindowFonts& fonts);

  // The spinner whose arrows Up and Down press; none by default.
  void SetArrows(Spinner* arrows) { arrows_ = arrows; }
  // What Enter does.
  std::function<void()> OnEnter;
  // Shows the box's right-click menu at a point of the screen.
  std::function<void(FieldEdit&, POINT)> OnMenu;

  // The control said its text changed (EN_CHANGE).
  void Changed();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

  // One of the box's own commands (undo, copy...); the window's do nothing.
  void Run(CommandId command);
  // Whether the box has what a command's entry needs.
  bool Offers(CommandNeeds needs) const;

  void TextWritten() override;
  void ColorWritten() override;

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  bool Key(WPARAM key);
  void PutBack(std::wstring text);
  std::wstring ScreenText() const;
  void FitText();
  void ShowIn(HFONT font);
  void Describe();

  EditBox& field_;
  const design::Control& control_;
  texts::Language language_;
  HWND handle_;
  Spinner* arrows_ = nullptr;
  WindowFonts* fonts_ = nullptr;
  HFONT shown_font_ = nullptr;
  LRESULT margins_ = 0;     // the window's bold's, kept in every font
  bool writing_ = false;    // the program's own write is on its way to the screen
  bool restoring_ = false;  // an undo or redo is
  bool keyed_ = false;      // the key just pressed ran a command: its character is spent
  std::wstring shown_;      // the text before the latest change
  std::vector<std::wstring> undo_;
  std::vector<std::wstring> redo_;
};

}  // namespace cintrelle::win32
