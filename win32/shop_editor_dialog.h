// The "Atelier" dialog on Windows: a thin view of its model
// (window/shop_editor.h), which reads and saves the shop's file, checks each
// cell and holds every text, as the Linux dialog is.
//
// One tab per table and a list of its rows, the row after the last a new
// one. The arrows choose a cell, F2 or Enter edits it in place (Enter keeps
// it, Escape leaves it), Insert goes to the new row, Ctrl+Delete removes the
// row; Ctrl+Tab goes to the next table. Not modal, beside the window.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "win32/window_procedure.h"
#include "window/shop_editor.h"

namespace cintrelle::win32 {

class ShopEditorDialog {
 public:
  static constexpr std::array<ShopTable, 4> kTables = {
      ShopTable::kPresses, ShopTable::kDies, ShopTable::kPunches, ShopTable::kShopMaterials};

  // Reads the shop's file now.
  ShopEditorDialog(HWND owner, const std::filesystem::path& shop_file, const NumberFormat& format,
                   TableCsvCodec codec = {});
  ~ShopEditorDialog();
  ShopEditorDialog(const ShopEditorDialog&) = delete;
  ShopEditorDialog& operator=(const ShopEditorDialog&) = delete;

  bool Open() const { return handle_ != nullptr; }
  void Raise() const;
  bool TakeMessage(MSG& message);

 private:
  friend LRESULT CALLBACK WindowProcedure<ShopEditorDialog>(HWND, UINT, WPARAM, LPARAM);

  void Attach(HWND handle) { handle_ = handle; }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  HWND Make(const wchar_t* kind, const std::string& text, DWORD style, int id = 0,
            DWORD ex_style = 0);
  ShopTable Current() const { return kTables.at(tab_); }
  std::size_t RowsShown() const;
  void ShowTable(std::size_t tab);
  void Fill();
  void Layout();
  void ShowMessage();
  void ChooseCell(int row, std::size_t column);
  void StartEditing();
  void StopEditing(bool keep);
  void AddRow();
  void RemoveRow();
  void Import();
  void Export();
  void Command(int id);
  void Close();
  int Px(int design) const { return MulDiv(design, dpi_, 96); }

  ShopEditor editor_;
  HWND owner_;
  HWND handle_ = nullptr;
  HWND message_ = nullptr;
  HWND tabs_ = nullptr;
  HWND list_ = nullptr;
  HWND cell_ = nullptr;  // the cell's editor, over the list while it edits
  HWND add_ = nullptr;
  HWND remove_ = nullptr;
  HWND import_ = nullptr;
  HWND export_ = nullptr;
  HWND close_ = nullptr;
  HWND hints_ = nullptr;
  HFONT font_ = nullptr;
  HBRUSH background_ = nullptr;
  int dpi_ = 96;
  std::size_t tab_ = 0;
  int row_ = 0;
  std::size_t column_ = 0;
  // The new row's texts as typed, until they make a row.
  std::vector<std::string> pending_;
};

}  // namespace cintrelle::win32
