// The window's commands on Windows, read from the window model's table
// (window/command_table.h): every box's right-click menu (the edit's own
// entries, then "Matériau" in the material's boxes, then the window's, each
// with its key) and the window's keys as accelerators.
#pragma once

#include <windows.h>

#include "win32/field_edit.h"
#include "window/calculator_window.h"
#include "window/command_table.h"

namespace cintrelle::win32 {

// Menu and accelerator identifiers: a command's is its row in the table
// from kFirstCommand, a material's its row from kFirstMaterial.
inline constexpr int kFirstCommand = 40001;
inline constexpr int kFirstMaterial = 41000;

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
  bool Run(int identifier);

 private:
  void Run(CommandId command);
  void CopyResults();
  void ShowChart();
  void ShowFlatLength();

  CalculatorWindow& model_;
  HWND window_ = nullptr;
  HACCEL accelerators_;
};

}  // namespace cintrelle::win32
