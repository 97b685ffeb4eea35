// The "Développé" dialog on Qt's widgets: a thin view of its model
// (window/flat_length_dialog.h), which holds the rows, the flange being
// edited, the rules of adding and removing, where Enter goes, what is enabled
// and every text. The view draws the model and forwards what the user does.
//
// Not modal: it follows the window's boxes, as the model says. The window
// keeps one at a time.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

#include "qt/page_printer.h"
#include "window/calculator_window.h"
#include "window/flat_length_dialog.h"
#include "window/flat_length_sheet.h"
#include "window/part_profile.h"

namespace cintrelle::qt {

// The face the profile's dimensions are written in: one that scales and
// turns, whatever the window's.
QFont ProfileFace(int pixels, bool bold);

// A label for a dialog's failure, in its red, its lines wrapped.
QLabel* MakeMessageLabel(QWidget* parent);

// The profile as large as the widget shows it.
class ProfileView : public QWidget {
 public:
  explicit ProfileView(QWidget* parent);
  void SetProfile(PartProfile profile);
  const PartProfile& Profile() const { return profile_; }
  QSize sizeHint() const override {
    return {FlatLengthLayout::kProfileWidth, FlatLengthLayout::kProfileHeight};
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PartProfile profile_;
};

class FlatLengthDialog : public QDialog {
 public:
  static constexpr std::size_t kMostFlanges = FlatLengthDialogModel::kMostFlanges;

  FlatLengthDialog(const CalculatorWindow& calculator, QWidget* window);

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
  QLineEdit* ReferenceBox() const { return reference_; }
  QComboBox* MaterialBox() const { return material_; }
  QPushButton* CalibrateButton() const { return calibrate_; }
  QPushButton* OpenPartButton() const { return open_part_; }
  QPushButton* SavePartButton() const { return save_part_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* HelpButton() const { return help_; }
  QLabel* Convention() const { return convention_; }

  // What the dialog shows, as last worked out.
  const FlatLengthSheet& Sheet() const { return model_.Sheet(); }
  const FlatLengthDialogModel& Model() const { return model_; }

  // After, and without, the flange being edited (the last one edited).
  void AddFlange();
  void RemoveFlange();
  void CopyToClipboard() const;
  // Asks where with the desktop's save dialog, then saves.
  void SaveAsPdf();
  // Saves to the named file; a failure is said in a message box.
  bool SaveAsPdf(const QString& path);
  void Print(const QString& module = PrintModulePath());
  // Each asks where with the desktop's file dialog, then saves, opens or
  // exports; a failure or a refusal is said in a message box.
  void SavePart();
  bool SavePart(const QString& path);
  void OpenPart();
  bool OpenPart(const QString& path);
  void ExportBlank();
  bool ExportBlank(const QString& path);
  // Types the part's thickness, radius and die into the window's boxes, as
  // the user would, then Enter.
  void ApplyToWindow();
  void Calibrate();
  void ShowHelp();

  // Works the part out again from the rows and the window's boxes.
  void Refresh();
  // Speaks the window's language, which the user has just switched.
  void ShowLanguage();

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

  using Stop = FlatLengthDialogModel::Stop;

  // The texts that only the language changes.
  void ShowWords();
  FlangeRow MakeFlange(std::size_t flange);
  BendRow MakeBend(std::size_t bend);
  QLineEdit* MakeBox(const QString& text);
  void Relayout();
  void Renumber();
  void ChainTabs();
  void FollowWindow(QWidget* window);
  QLabel* total_caption_ = nullptr;
  QLabel* reference_caption_ = nullptr;
  QLabel* material_caption_ = nullptr;
  // All the rows made again from the model's: a part opened.
  void Rebuild();
  void DropRows();
  // Hidden at once, deleted once their events are done.
  void Discard(const std::vector<QWidget*>& widgets);
  void FillMaterials();
  // The path the user chose, with the extension added when it has none.
  QString AskWhere(std::string_view title, std::string_view suggested, std::string_view filter,
                   std::string_view pattern, std::string_view extension, bool opening);
  void SayFailure(const std::string& text);
  void Display();
  // The row's box a widget is, if it is one.
  std::optional<Stop> StopOf(const QObject* widget) const;
  QWidget* WidgetOf(Stop stop) const;
  void TextEdited(const QObject* box, const QString& text);
  void Advance(QLineEdit* from);
  void FocusDimension(std::size_t flange);

  FlatLengthDialogModel model_;
  std::vector<FlangeRow> flanges_;
  std::vector<BendRow> bends_;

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
  QLineEdit* reference_;
  QComboBox* material_;
  QPushButton* calibrate_;
  QPushButton* open_part_;
  QPushButton* save_part_;
  QPushButton* export_;
  QPushButton* apply_;
  QPushButton* help_;
  QLabel* convention_;
  QWidget* window_;
};

}  // namespace cintrelle::qt
