// What the window offers beside its boxes: "Copier les résultats"
// (Ctrl+Shift+C anywhere in the window), "Abaque de pliage…" (Ctrl+P) and,
// in the Re and A% boxes, the "Matériau" submenu. The shortcuts belong to the
// window; every edit box's right-click menu lists the entries after its own
// (Ctrl+C stays the box's own copy).
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

#include "window/calculator_window.h"

namespace cintrelle::toolkit {

class WindowCommands : public QObject {
 public:
  WindowCommands(CalculatorWindow& model, QWidget* window);

  // Adds the entries for the box named `box` to its right-click menu.
  void AddTo(QMenu& menu, const QString& box) const;

  QAction* CopyResults() const { return copy_results_; }
  QAction* OpenChart() const { return open_chart_; }

 private:
  void CopyResultsToClipboard();
  void ShowChart();

  CalculatorWindow& model_;
  QWidget* window_;
  QAction* copy_results_;
  QAction* open_chart_;
};

}  // namespace cintrelle::toolkit
