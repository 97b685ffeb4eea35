// What the window offers beside its boxes: "Copier les résultats"
// (Ctrl+Shift+C anywhere in the window), "Abaque de pliage…" (Ctrl+P),
// "Développé…" (Ctrl+D), l'atelier's two (window/shop_commands.h) and, in the Re and A% boxes,
// the "Matériau" submenu. The shortcuts belong
// to the window; every edit box's right-click menu lists the entries after its own (Ctrl+C stays
// the box's own copy).
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

#include "qt/flat_length_dialog.h"
#include "qt/load_check_dialog.h"
#include "qt/shop_editor_dialog.h"
#include "window/calculator_window.h"

namespace cintrelle::qt {

class WindowCommands : public QObject {
 public:
  WindowCommands(CalculatorWindow& model, QWidget* window);

  // Adds the entries for the box named `box` to its right-click menu.
  void AddTo(QMenu& menu, const QString& box) const;

  // The "Développé" dialog while it is open; nullptr otherwise.
  FlatLengthDialog* FlatLengthShown() const { return flat_length_; }
  // The "Contrôle de charge" dialog while it is open; nullptr otherwise.
  LoadCheckDialog* LoadCheckShown() const { return load_check_; }
  // The "Atelier" dialog while it is open; nullptr otherwise.
  ShopEditorDialog* ShopShown() const { return shop_; }

  // How "Atelier…" reads and writes a table's CSV file: the command line's
  // reader and writer, which the program hands in.
  void SetShopCodec(TableCsvCodec codec) { shop_codec_ = std::move(codec); }

 private:
  void CopyResultsToClipboard();
  void ShowChart();
  void ShowFlatLength();
  void ShowLoadCheck();
  void ShowShop();

  CalculatorWindow& model_;
  QWidget* window_;
  QAction* copy_results_;
  QAction* open_chart_;
  QAction* open_flat_length_;
  QAction* open_load_check_;
  QAction* open_shop_;
  TableCsvCodec shop_codec_;
  QPointer<FlatLengthDialog> flat_length_;
  QPointer<LoadCheckDialog> load_check_;
  QPointer<ShopEditorDialog> shop_;
};

}  // namespace cintrelle::qt
