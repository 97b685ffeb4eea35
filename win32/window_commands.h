// The window's commands on Windows, read from the window model's table
// (window/command_table.h): every box's right-click menu (the edit's own
// entries, then "Matériau" in the material's boxes, then the window's, each
// with its key, and the "Langue" submenu, in the window's language) and the
// window's keys as accelerators. Le développé's dialog and l'atelier's two
// are not modal: one of each at a time, beside the window.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "texts/language.h"
#include "win32/field_edit.h"
#include "win32/flat_length_dialog.h"
#include "win32/load_check_dialog.h"
#include "win32/shop_editor_dialog.h"
#include "window/calculator_window.h"
#include "window/command_table.h"

namespace cintrelle::win32 {

// Menu and accelerator identifiers: a command's is its row in the table
// from kFirstCommand, a material's its row from kFirstMaterial, a
// language's its place in the "Langue" submenu from kFirstLanguage.
inline constexpr int kFirstCommand = 40001;
inline constexpr int kFirstLanguage = 40900;
inline constexpr int kFirstMaterial = 41000;

class WindowCommands {
 public:
  // `csv`: the CSV reader and writer the shop's editor imports and exports
  // with, handed in by the program body; none greys them.
  explicit WindowCommands(CalculatorWindow& model, TableCsvCodec csv = {});
  ~WindowCommands();
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

  void SetWindow(HWND window) { window_ = window; }
  // Called with the language the user chooses in the "Langue" submenu.
  std::function<void(texts::Language)> OnLanguageChosen;
  HACCEL Accelerators() const { return accelerators_; }

  void ShowMenu(FieldEdit& edit, POINT at);
  // A window command (a shortcut); false for an identifier of none.
  bool Run(int identifier);

  // The window's language switched: the open dialogs that speak it.
  void LanguageChanged();
  // A box of the window changed its text: the open dialogs that follow it.
  void BoxChanged(const EditBox& box);
  // A message of an open dialog that is not modal, taken from the message
  // loop; false for any other.
  bool DialogMessage(MSG& message);

 private:
  void Run(CommandId command);
  void CopyResults();
  void ShowChart();
  void ShowFlatLength();
  void ShowLoadCheck();
  void ShowShop();

  CalculatorWindow& model_;
  TableCsvCodec csv_;
  HWND window_ = nullptr;
  HACCEL accelerators_;
  std::unique_ptr<FlatLengthDialog> flat_length_;
  std::unique_ptr<LoadCheckDialog> load_check_;
  std::unique_ptr<ShopEditorDialog> shop_;
};

}  // namespace cintrelle::win32
