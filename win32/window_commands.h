// The window's commands beside its boxes: the right-click menu (the edit's
// own entries, then "Matériau" in the material's boxes, "Copier les
// résultats", "Abaque de pliage…" and "Développé…") and the window's
// shortcuts Ctrl+Shift+C and Ctrl+P.
#pragma once

#include <windows.h>

#include "win32/field_edit.h"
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

 private:
  CalculatorWindow& model_;
  HWND window_ = nullptr;
  HACCEL accelerators_;
};

}  // namespace cintrelle::win32
