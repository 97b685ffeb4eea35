// The "Abaque de pliage" dialog: the page as it will print, and the buttons
// "Imprimer…" (the desktop's print dialog), "Enregistrer en PDF…" (the
// desktop's save dialog) and "Fermer". Modal: the page is the window's inputs
// at the moment it was opened.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "qt/page_printer.h"
#include "window/bending_chart.h"

namespace cintrelle::qt {

// The page, scaled to the widget, as on paper.
class ChartPreview : public QWidget {
 public:
  ChartPreview(const BendingChart& chart, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BendingChart& chart_;
};

class ChartDialog : public QDialog {
 public:
  ChartDialog(BendingChart chart, QWidget* parent);

  const BendingChart& Chart() const { return chart_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CloseButton() const { return close_; }

  // Asks where with the desktop's save dialog, then saves.
  void SaveAsPdf();
  // Saves to the named file; a failure is said in a message box.
  bool SaveAsPdf(const QString& path);
  void Print(const QString& module = PrintModulePath());

 private:
  BendingChart chart_;
  QPushButton* print_;
  QPushButton* save_;
  QPushButton* close_;
};

}  // namespace cintrelle::qt
