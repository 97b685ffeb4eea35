// The "Développé" dialog: the flat blank length of a part of several
// flanges, on the window's die, thickness and radius as its boxes hold them.
//
// One row per flange (its outer dimension) and between two rows its bend
// (angle, and up or down for the drawing). "Ajouter une cote" (Insert or
// Ctrl++) puts a bend and a flange after the flange being edited,
// "Supprimer la cote" (Ctrl+-) takes the flange being edited away with the
// bend before it (the first flange: the bend after it); a part keeps at
// least two flanges. Enter goes on to the next box, and in the last
// dimension stays there.
//
// Every change of a row or of the window's inputs works the part out again:
// each bend's DeltaL, the flat length in large figures and the profile to
// scale; a failure shows its message in the dialog, once, without a figure,
// and nothing can then be printed. The window itself is left as it is.
//
// Not modal: the user may try another die or thickness in the window and
// see the flat length follow, as a user keeps a calculator's tape beside the
// keys. The window keeps one at a time.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

#include "qt/page_printer.h"
#include "window/calculator_window.h"
#include "window/flat_length_sheet.h"
#include "window/part_profile.h"

namespace cintrelle::qt {

// The profile as large as the widget shows it.
class ProfileView : public QWidget {
 public:
  explicit ProfileView(QWidget* parent);
  void SetProfile(PartProfile profile);
  const PartProfile& Profile() const { return profile_; }
  QSize sizeHint() const override { return {420, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PartProfile profile_;
};

class FlatLengthDialog : public QDialog {
 public:
  // A part of flanges is at most this long: a page's table holds it.
  static constexpr std::size_t kMostFlanges = 30;

  FlatLengthDialog(CalculatorWindow& model, QWidget* window);

  std::size_t Flanges() const { return flanges_.size(); }
  QLineEdit* Dimension(std::size_t flange) const { return flanges_.at(flange).dimension; }
  QLineEdit* Angle(std::size_t bend) const { return bends_.at(bend).angle; }
  QComboBox* Direction(std::size_t bend) const { return bends_.at(bend).direction; }
  QLabel* Deduction(std::size_t bend) const { return bends_.at(bend).deduction; }
  QLabel* Total() const { return total_; }
  QLabel* Message() const { return message_; }
  QLabel* Figures() const { return figures_; }
  ProfileView* Profile() const { return profile_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* RemoveButton() const { return remove_; }
  QPushButton* CopyButton() const { return copy_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CloseButton() const { return close_; }

  // What the dialog shows, as last worked out.
  const FlatLengthSheet& Sheet() const { return sheet_; }

  // After, and without, the flange being edited (the last one edited).
  void AddFlange();
  void RemoveFlange();
  void CopyToClipboard() const;
  // Asks where with the desktop's save dialog, then saves.
  void SaveAsPdf();
  // Saves to the named file; a failure is said in a message box.
  bool SaveAsPdf(const QString& path);
  void Print(const QString& module = PrintModulePath());

  // Works the part out again from the rows and the window's boxes.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct FlangeRow {
    QLabel* caption;
    QLineEdit* dimension;
    QLabel* unit;

    std::vector<QWidget*> Widgets() const { return {caption, dimension, unit}; }
  };
  struct BendRow {
    QLabel* caption;
    QLineEdit* angle;
    QLabel* unit;
    QLabel* direction_caption;
    QComboBox* direction;
    QLabel* deduction;

    std::vector<QWidget*> Widgets() const {
      return {caption, angle, unit, direction_caption, direction, deduction};
    }
  };

  FlangeRow MakeFlange(const QString& text);
  BendRow MakeBend(const QString& text, BendDirection direction);
  QLineEdit* MakeBox(const QString& text);
  void Relayout();
  void Renumber();
  void ChainTabs();
  void FollowWindow(QWidget* window);
  PartRows Rows() const;
  void Display(const FlatLengthSheet& sheet);
  // The flange a row's widget belongs to: a bend belongs to the flange after it.
  std::size_t FlangeOf(const QObject* widget) const;
  void Advance(QLineEdit* from);

  CalculatorWindow& model_;
  std::vector<FlangeRow> flanges_;
  std::vector<BendRow> bends_;
  std::size_t current_ = 0;  // the flange being edited
  FlatLengthSheet sheet_;

  QGridLayout* rows_;
  QScrollArea* rows_scroll_;
  QLabel* figures_;
  QLabel* total_;
  QLabel* message_;
  ProfileView* profile_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* copy_;
  QPushButton* print_;
  QPushButton* save_;
  QPushButton* close_;
};

}  // namespace cintrelle::qt
