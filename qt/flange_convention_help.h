// The développé dialog's help: how the flanges are measured, said and drawn
// (window/flange_convention_picture.h).
#pragma once

#include <QDialog>
#include <QWidget>

namespace cintrelle::qt {

class FlangeConventionHelp : public QDialog {
 public:
  explicit FlangeConventionHelp(QWidget* parent);
};

}  // namespace cintrelle::qt
