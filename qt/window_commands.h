// What the window offers beside its boxes, read from the window model's
// table (window/command_table.h): its own commands, "Copier les résultats"
// (Ctrl+Shift+C anywhere in the window), "Abaque de pliage…" (Ctrl+P),
// "Développé…" (Ctrl+D), l'atelier's "Contrôle de charge…" (Ctrl+K) and
// "Atelier…" (Ctrl+Shift+K), and, in the Re and A% boxes, the "Matériau"
// submenu; before them, the "Langue" submenu (the window's language:
// "Français", "English"). The shortcuts belong to the window; every edit
// box's right-click menu lists the entries after its own (Ctrl+C stays the
// box's own copy). The labels are in the window's language.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "qt/flat_length_dialog.h"
#include "qt/load_check_dialog.h"
#include "qt/shop_editor_dialog.h"
#include "texts/language.h"
#include "window/calculator_window.h"
#include "window/command_table.h"

namespace cintrelle::qt {

// A command's keys as Qt writes them.
QList<QKeySequence> KeySequencesOf(const CommandEntry& command);

class WindowCommands : public QObject {
 public:
  WindowCommands(CalculatorWindow& model, QWidget* window);

  // Adds the entries for the box named `box` to its right-click menu.
  void AddTo(QMenu& menu, const QString& box) const;

  // Called with the language the user chooses in the "Langue" submenu.
  void OnLanguageChosen(std::function<void(texts::Language)> choose) {
    choose_language_ = std::move(choose);
  }
  // The entries' labels in `language`.
  void SetLanguage(texts::Language language);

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
  void AddMaterials(QMenu& menu, texts::Language language) const;
  void AddLanguages(QMenu& menu, const CommandEntry& command, texts::Language language) const;
  void Run(CommandId command);
  void CopyResultsToClipboard();
  void ShowChart();
  void ShowFlatLength();
  void ShowLoadCheck();
  void ShowShop();

  CalculatorWindow& model_;
  QWidget* window_;
  // The window's, in the table's order, with their rows.
  std::vector<std::pair<const CommandEntry*, QAction*>> menu_entries_;
  QPointer<FlatLengthDialog> flat_length_;
  QPointer<LoadCheckDialog> load_check_;
  QPointer<ShopEditorDialog> shop_;
  TableCsvCodec shop_codec_;
  std::function<void(texts::Language)> choose_language_;
};

}  // namespace cintrelle::qt
