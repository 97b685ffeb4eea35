// The "Atelier" dialog on Qt's widgets: a thin view of its model
// (window/shop_editor.h), which reads and saves the shop's file, checks each
// cell and holds every text. One tab per table, its cells edited in place;
// the row after the last is a new one, added when its name is typed.
//
// Not modal; the window keeps one at a time.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <array>
#include <cstddef>
#include <filesystem>

#include "window/shop_editor.h"

namespace cintrelle::qt {

class ShopEditorDialog : public QDialog {
 public:
  // The tables edited, in their tabs' order.
  static constexpr std::array<ShopTable, 4> kTables = {
      ShopTable::kPresses, ShopTable::kDies, ShopTable::kPunches, ShopTable::kShopMaterials};

  // Reads the shop's file now.
  ShopEditorDialog(const std::filesystem::path& shop_file, const NumberFormat& format,
                   TableCsvCodec codec, QWidget* window);
  ~ShopEditorDialog() override;
  ShopEditorDialog(const ShopEditorDialog&) = delete;
  ShopEditorDialog& operator=(const ShopEditorDialog&) = delete;

  QTabWidget* Tabs() const { return tabs_; }
  QTableWidget* Table(std::size_t tab) const { return tables_.at(tab); }
  QLabel* Message() const { return message_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* RemoveButton() const { return remove_; }
  QPushButton* ImportButton() const { return import_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* CloseButton() const { return close_; }
  const ShopEditor& Editor() const { return editor_; }

  // The table of the tab shown, from or to the file named; false when the
  // model refused (its message shown).
  bool Import(const QString& path);
  bool Export(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ShopTable Current() const { return kTables.at(static_cast<std::size_t>(tabs_->currentIndex())); }
  void Fill(std::size_t tab);
  void FillAll();
  void CellEdited(std::size_t tab, QTableWidgetItem* item);
  void AddRow();
  void RemoveRow();
  void AskImport();
  void AskExport();
  void ShowMessage();

  ShopEditor editor_;
  QTabWidget* tabs_;
  std::array<QTableWidget*, kTables.size()> tables_{};
  QLabel* message_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* import_;
  QPushButton* export_;
  QPushButton* close_;
  bool filling_ = false;
};

}  // namespace cintrelle::qt
