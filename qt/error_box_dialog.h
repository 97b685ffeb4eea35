// The error box: a modal message box with the error icon and one OK button,
// captioned with the application title.
//
// The user's own text, quoted in a message, is set apart as an isolated run,
// so that a right-to-left mark in it cannot turn the French message around,
// and its control characters show as a visible symbol (U+FFFD). The box stays within
// the screen: a quoted text too long for it is cut in its middle ("…"), while
// assistive technologies are given the whole message.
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
