// What the window offers beside its boxes, read from the window model's
// table (window/command_table.h): its own commands, "Copier les résultats"
// (Ctrl+Shift+C anywhere in the window), "Abaque de pliage…" (Ctrl+P) and
// "Développé…" (Ctrl+D), and, in the Re and A% boxes, the "Matériau"
// submenu. The shortcuts belong to the window; every edit box's right-click
// menu lists the entries after its own (Ctrl+C stays the box's own copy).
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

#include "qt/flat_length_dialog.h"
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

  // The "Développé" dialog while it is open; nullptr otherwise.
  FlatLengthDialog* FlatLengthShown() const { return flat_length_; }

 private:
  void Run(CommandId command);
  void CopyResultsToClipboard();
  void ShowChart();
  void ShowFlatLength();

  CalculatorWindow& model_;
  QWidget* window_;
  std::vector<QAction*> menu_entries_;  // the window's, in the table's order
  QPointer<FlatLengthDialog> flat_length_;
};

}  // namespace cintrelle::qt
