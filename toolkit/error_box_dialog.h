// The error box: a modal message box with the error icon and one OK button.
#pragma once

#include <QPointer>
#include <QWidget>

#include "window/application.h"

namespace cintrelle::toolkit {

class ErrorBoxDialog : public ErrorBox {
 public:
  // The box is centred on the window once it is on screen.
  void SetWindow(QWidget* window) { window_ = window; }
  void Show(const std::string& caption, const std::string& text) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace cintrelle::toolkit
