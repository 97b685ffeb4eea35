// The "Abaque de pliage" dialog: the page as it will print, and the buttons
// "Imprimer…" (the desktop's print dialog), "Enregistrer en PDF…" (the
// desktop's save dialog) and "Fermer". Modal: the page is the window's inputs
// at the moment it was opened. Opened from the window, it offers above the
// page the choice of the cells' force (window/chart_rule_choice.h): the
// window's own, as the chart always was, or the force from Rm.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <memory>
#include "qt/page_printer.h"

#include "texts/language.h"
#include "window/bending_chart.h"
#include "window/chart_dialog_text.h"
#include "window/chart_rule_choice.h"

namespace cintrelle::qt {

// The page, scaled to the widget, as on paper.
class ChartPreview : public QWidget {
 public:
  ChartPreview(const BendingChart& chart, const chart_dialog::Words& words, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BendingChart& chart_;
};

class ChartDialog : public QDialog {
 public:
  // In `language`, the window's.
  ChartDialog(BendingChart chart, texts::Language language, QWidget* parent);

  // The choice of the force above the page, on the window's inputs.
  void OfferRuleChoice(const WindowFields& window, const NumberFormat& format);
  QComboBox* RuleChoice() const { return rule_; }
  QComboBox* MaterialChoice() const { return material_; }
  QLineEdit* RmBox() const { return rm_; }
  QLabel* Message() const { return message_; }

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
  void ShowChoice();

  BendingChart chart_;
  texts::Language language_;
  chart_dialog::Words words_;
  QWidget* preview_ = nullptr;
  std::unique_ptr<ChartRuleChoice> choice_;
  QComboBox* rule_ = nullptr;
  QComboBox* material_ = nullptr;
  QLineEdit* rm_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* print_;
  QPushButton* save_;
  QPushButton* close_;
};

}  // namespace cintrelle::qt
