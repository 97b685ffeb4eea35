// The error box: a modal message box with the error icon and one OK button,
// captioned with the application title.
//
// Its text follows the window model's rule (window/shown_error_text.h): the
// user's own quoted text set apart, its control characters visible, cut in
// its middle ("…") until the box stays within the screen, while assistive
// technologies are given the whole message.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "window/application.h"

namespace cintrelle::qt {

// The text the box shows, with at most `kept` characters of the quoted text
// (its first and last halves around "…"); all of them when kept is -1.
QString ShownErrorText(const ErrorText& text, qsizetype kept = -1);

class ErrorBoxDialog : public ErrorBox {
 public:
  // The box is centred on the window once it is on screen.
  void SetWindow(QWidget* window) { window_ = window; }
  void Show(const std::string& caption, const ErrorText& text) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace cintrelle::qt
