// What the window offers beside its boxes: "Copier les résultats"
// (Ctrl+Shift+C anywhere in the window), "Abaque de pliage…" (Ctrl+P),
// "Développé…" (Ctrl+D), the "Langue" submenu (the window's language: "Français", "English") and,
// in the Re and A% boxes, the "Matériau" submenu. The shortcuts belong
// to the window; every edit box's right-click menu lists the entries after its own (Ctrl+C stays
// the box's own copy).
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

#include "qt/flat_length_dialog.h"
#include "texts/language.h"
#include "window/calculator_window.h"

namespace cintrelle::qt {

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

 private:
  void CopyResultsToClipboard();
  void ShowChart();
  void ShowFlatLength();

  CalculatorWindow& model_;
  QWidget* window_;
  QAction* copy_results_;
  QAction* open_chart_;
  QAction* open_flat_length_;
  QPointer<FlatLengthDialog> flat_length_;
  std::function<void(texts::Language)> choose_language_;
};

}  // namespace cintrelle::qt
