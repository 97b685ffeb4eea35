// The error box: the system's message box with the application's title and
// a stop sign, modal to the window once it is on screen. The user's own text
// in it stands isolated, so that no character of it turns the sentence
// around, and shows control characters as U+FFFD.
#pragma once

#include <windows.h>

#include <string>

#include "window/application.h"

namespace cintrelle::win32 {

std::wstring ShownErrorText(const ErrorText& text);

class MessageErrorBox : public ErrorBox {
 public:
  void Show(const std::string& caption, const ErrorText& text) override;
  // The window the box belongs to, once it is on screen.
  void SetOwner(HWND owner) { owner_ = owner; }
  // How many boxes have been shown, and whether one is on screen: a held
  // arrow stops once one is.
  int ShownCount() const { return shown_; }
  bool Showing() const { return showing_ > 0; }

 private:
  HWND owner_ = nullptr;
  int shown_ = 0;
  int showing_ = 0;
};

}  // namespace cintrelle::win32
