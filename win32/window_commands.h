// The window's commands beside its boxes: the right-click menu (the edit's
// own entries, then "Matériau" in the material's boxes, "Copier les
// résultats", "Abaque de pliage…", "Développé…" and the "Langue" submenu,
// in the window's language) and the window's
// shortcuts Ctrl+Shift+C, Ctrl+P and Ctrl+D. Le développé's dialog is not
// modal: one at a time, beside the window.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "texts/language.h"
#include "win32/field_edit.h"
#include "win32/flat_length_dialog.h"
#include "window/calculator_window.h"

namespace cintrelle::win32 {

enum Command : int {
  kCopyResults = 40001,
  kOpenChart,
  kOpenFlatLength,
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kDelete,
  kSelectAll,
  kLanguageFrench,
  kLanguageEnglish,
  kFirstMaterial = 41000,
};

class WindowCommands {
 public:
  explicit WindowCommands(CalculatorWindow& model);
  ~WindowCommands();
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

  void SetWindow(HWND window) { window_ = window; }
  // Called with the language the user chooses in the "Langue" submenu.
  std::function<void(texts::Language)> OnLanguageChosen;
  HACCEL Accelerators() const { return accelerators_; }

  void ShowMenu(FieldEdit& edit, POINT at);
  // A window command (a shortcut); false for an identifier of none.
  bool Run(int command);

  void CopyResults();
  void ShowChart();
  void ShowFlatLength();

  // A box of the window changed its text: the open dialogs that follow it.
  void BoxChanged(const EditBox& box);
  // A message of an open dialog that is not modal, taken from the message
  // loop; false for any other.
  bool DialogMessage(MSG& message);

 private:
  CalculatorWindow& model_;
  HWND window_ = nullptr;
  HACCEL accelerators_;
  std::unique_ptr<FlatLengthDialog> flat_length_;
};

}  // namespace cintrelle::win32
