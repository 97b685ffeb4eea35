/*
 * Runs a form of four text boxes over a calibration model and redraws the outcome at each edit. A
 * change goes through Typed, which copies the boxes into inputs_ and hands them to the model, then
 * Display, which shows either the result rows or the failure text. Save asks before replacing,
 * lets the model write, and accepts the dialog once that has succeeded.
 */
#include "qt/calibration_dialog.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include <string>

#include "qt/flat_length_dialog.h"
#include "qt/qt_text.h"
#include "window/flat_length_dialog.h"
#include "window/results_text.h"

namespace cintrelle::qt {

CalibrationDialog::CalibrationDialog(const WindowFields& window, const NumberFormat& format,
                                     const std::filesystem::path& shop_file,
                                     const CalibrationInputs& start, QWidget* parent)
    : QDialog(parent), model_(window, format, shop_file, LocalDate()), inputs_(start) {
  setWindowTitle(ToQString(kCalibrationTitle));
  setAccessibleName(ToQString(kCalibrationTitle));
  setAccessibleDescription(ToQString(kCalibrationDescription));
  auto* description = new QLabel(ToQString(kCalibrationDescription), this);
  description->setWordWrap(true);

  // Index k ties input, caption and box together, so this order must match CalibrationBoxTexts and
  // the array in Typed: k = 3 is the angle in each.
  const std::array<std::string*, 4> texts = {&inputs_.blank, &inputs_.first_flange,
                                             &inputs_.second_flange, &inputs_.angle};
  const std::array<CalibrationBoxText, 4> rows = CalibrationBoxTexts();
  auto* grid = new QGridLayout;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto row = static_cast<int>(k);
    auto* caption = new QLabel(ToQString(rows[k].caption), this);
    boxes_[k] = new QLineEdit(ToQString(*texts[k]), this);
    boxes_[k]->setAccessibleName(ToQString(rows[k].name));
    caption->setBuddy(boxes_[k]);
    grid->addWidget(caption, row, 0);
    grid->addWidget(boxes_[k], row, 1);
    grid->addWidget(new QLabel(ToQString(rows[k].unit), this), row, 2);
    // Connected after the box has its starting text, so filling it does not call Typed while later
    // entries of boxes_ are still null.
    connect(boxes_[k], &QLineEdit::textChanged, this, [this] { Typed(); });
  }
  auto* figures = new QWidget(this);
  figures_ = new QGridLayout(figures);
  figures_->setContentsMargins(0, 0, 0, 0);
  message_ = MakeMessageLabel(this);
  auto* shop = new QLabel(ToQString(ShopFileLine(shop_file)), this);
  // Plain text keeps a path containing something like <b> from being read as rich text.
  shop->setTextFormat(Qt::PlainText);
  shop->setWordWrap(true);

  save_ = new QPushButton(ToQString(kCalibrationSaveLabel), this);
  // Buttons in a QDialog are auto-default, so without this Enter in a text box could click one.
  save_->setAutoDefault(false);
  auto* close = new QPushButton(ToQString(FlatLengthWordsIn(texts::Language::kFrench).close), this);
  close->setAutoDefault(false);
  connect(save_, &QPushButton::clicked, this, &CalibrationDialog::Save);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(description);
  layout->addLayout(grid);
  layout->addWidget(figures);
  layout->addWidget(message_);
  layout->addWidget(shop);
  layout->addLayout(buttons);
  // The starting texts signalled nothing, so the first result is computed here, once figures_,
  // message_ and save_ exist for Display.
  Typed();
  boxes_[0]->setFocus(Qt::OtherFocusReason);
}

void CalibrationDialog::Typed() {
  std::string* const texts[] = {&inputs_.blank, &inputs_.first_flange, &inputs_.second_flange,
                                &inputs_.angle};
  for (std::size_t k = 0; k < boxes_.size(); ++k) *texts[k] = boxes_[k]->text().toStdString();
  model_.Type(inputs_);
  Display();
}

void CalibrationDialog::Display() {
  // takeAt gives up the layout item but leaves its widget alive, so both are deleted; it returns
  // null once the grid is empty.
  while (QLayoutItem* item = figures_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (model_.Result()) {
    const std::vector<ResultsRow> rows = CalibrationRows(*model_.Result());
    // Caption, figure, unit.
    for (std::size_t k = 0; k < rows.size(); ++k) {
      for (std::size_t cell = 0; cell < rows[k].size(); ++cell) {
        // Created without a parent: addWidget hands it to the widget that holds the grid.
        auto* label = new QLabel(ToQString(rows[k][cell]));
        label->setTextFormat(Qt::PlainText);
        figures_->addWidget(label, static_cast<int>(k), static_cast<int>(cell));
      }
    }
    message_->clear();
  } else {
    message_->setText(ToQString(model_.Failure().text));
  }
  save_->setEnabled(model_.Result().has_value());
}

void CalibrationDialog::Save() {
  bool replace = false;
  if (model_.WouldReplace()) {
    // Any answer but Yes, Escape included, leaves the dialog open with nothing written.
    if (QMessageBox::question(this, ToQString(kCalibrationTitle),
                              ToQString(model_.ReplaceQuestion())) != QMessageBox::Yes) {
      return;
    }
    replace = true;
  }
  // On failure the dialog stays open with its inputs intact and saved_ still false.
  if (!model_.Save(replace)) {
    QMessageBox::critical(this, ToQString(kCalibrationTitle), ToQString(model_.Message()));
    return;
  }
  // Another program's changes read in are said, the value kept all the same.
  if (!model_.Message().empty()) {
    QMessageBox::information(this, ToQString(kCalibrationTitle), ToQString(model_.Message()));
  }
  // Set before accept, so whatever reacts to the closing already reads Saved as true.
  saved_ = true;
  accept();
}

}  // namespace cintrelle::qt
