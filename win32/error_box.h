// The error box: the system's message box with the application's title and
// a stop sign, modal to the window once it is on screen. Its text follows
// the window model's rule (window/shown_error_text.h), in characters the
// message box's font shows, the quoted text cut in its middle until the box
// stays within the work area.
#pragma once

#include <windows.h>

#include <string>

#include "window/application.h"
#include "window/shown_error_text.h"

namespace cintrelle::win32 {

std::wstring ShownErrorText(const ErrorText& text,
                            const ShowsCharacter& shows = ShowsEveryCharacter,
                            std::size_t kept = kWholeQuotedText);

// Whether the desktop's message font shows a character as meant (a format
// character as nothing, any other as its own glyph).
bool MessageFontShows(char32_t character);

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
