// The window's commands beside its boxes: the right-click menu (the edit's
// own entries, then "Matériau" in the material's boxes, "Copier les
// résultats", "Abaque de pliage…", "Développé…" and l'atelier's two,
// window/shop_commands.h) and the window's shortcuts Ctrl+Shift+C, Ctrl+P,
// Ctrl+D, Ctrl+K and Ctrl+Shift+K. Le développé's dialog and the load check
// are not modal: one of each at a time, beside the window.
#pragma once

#include <windows.h>

#include <memory>

#include "win32/field_edit.h"
#include "win32/flat_length_dialog.h"
#include "win32/load_check_dialog.h"
#include "win32/shop_editor_dialog.h"
#include "window/calculator_window.h"

namespace cintrelle::win32 {

enum Command : int {
  kCopyResults = 40001,
  kOpenChart,
  kOpenFlatLength,
  kOpenLoadCheck,
  kOpenShop,
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kDelete,
  kSelectAll,
  kFirstMaterial = 41000,
};

class WindowCommands {
 public:
  explicit WindowCommands(CalculatorWindow& model);
  ~WindowCommands();
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

  void SetWindow(HWND window) { window_ = window; }
  HACCEL Accelerators() const { return accelerators_; }

  void ShowMenu(FieldEdit& edit, POINT at);
  // A window command (a shortcut); false for an identifier of none.
  bool Run(int command);

  void CopyResults();
  void ShowChart();
  void ShowFlatLength();
  void ShowLoadCheck();
  void ShowShop();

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
  std::unique_ptr<LoadCheckDialog> load_check_;
  std::unique_ptr<ShopEditorDialog> shop_;
};

}  // namespace cintrelle::win32
