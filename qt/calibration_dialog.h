// The "Étalonner" dialog on Qt's widgets, a thin view of its model
// (window/calibration.h): the test piece typed, the measured ΔL shown beside
// the formula's, the question before an earlier value is replaced, and the
// save into the shop's file. Modal: it works on the tools of the moment.
#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <filesystem>

#include "window/calibration.h"

namespace cintrelle::qt {

class CalibrationDialog : public QDialog {
 public:
  CalibrationDialog(const WindowFields& window, const NumberFormat& format,
                    const std::filesystem::path& shop_file, const CalibrationInputs& start,
                    QWidget* parent);

  // The blank, the two flanges, the angle.
  QLineEdit* Box(std::size_t k) const { return boxes_.at(k); }
  QPushButton* SaveButton() const { return save_; }
  QGridLayout* Figures() const { return figures_; }
  QLabel* Message() const { return message_; }
  const cintrelle::CalibrationDialog& Model() const { return model_; }
  // Whether a value went into the shop's file.
  bool Saved() const { return saved_; }
  // Asks before replacing an earlier value; a failure is said in a box.
  void Save();

 private:
  void Typed();
  void Display();

  cintrelle::CalibrationDialog model_;
  CalibrationInputs inputs_;
  std::array<QLineEdit*, 4> boxes_{};
  QGridLayout* figures_;
  QLabel* message_;
  QPushButton* save_;
  bool saved_ = false;
};

}  // namespace cintrelle::qt
