// The application object and the error box.
//
// Every user action is delivered to its handler through Application::Deliver,
// the one place where failures are caught: an exception that leaves the
// handler is shown in the error box and the program goes on. Handlers
// themselves catch nothing, and nothing thrown reaches the toolkit's event
// loop.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "calc/errors.h"
#include "texts/language.h"

namespace cintrelle {

// What an error box says: its text, and where in it the user's own text
// stands, quoted (quoted_length 0: nothing quoted).
struct ErrorText {
  std::string text;
  std::size_t quoted_begin = 0;
  std::size_t quoted_length = 0;
};

// Where failures are shown. Each binding shows a modal message box, Qt's or
// the system's on Windows; the command line and the tests record what would
// have been shown.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void Show(const std::string& caption, const ErrorText& text) = 0;
};

// The text of the error box: the message, with "." added when it is not empty
// and its last byte sorts after "." ("Débordement en virgule flottante" gets
// its ".", a message already ending in "." or "!" does not).
std::string ErrorBoxText(const std::string& message);

// The application title: the program file's name without folder and without
// extension (cut at the first "."), every character after the first in lower
// case, the first as it stands.
//   "/usr/bin/projet_cintrelle"        -> "projet_cintrelle"
//   "C:\\Outils\\PROJET_Cintrelle.exe" -> "Projet_cintrelle"
//   "./a.b.c"                          -> "a"
std::string ApplicationTitle(const std::string& program_file);

class Application {
 public:
  // The error box speaks `language`; French unless the program chose.
  Application(ErrorBox& box, std::string title, texts::Language language = texts::Language::kFrench)
      : box_(box), title_(std::move(title)), language_(language) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::string& Title() const { return title_; }

  // The language of the window, its dialogs and its error box; the user may
  // change it while the program runs.
  texts::Language Language() const { return language_; }
  void SetLanguage(texts::Language language) { language_ = language; }

  // Shows the exception's message, in the application's language, in the
  // modal error box.
  void ShowException(const Exception& e) {
    const texts::FilledText message = e.MessageIn(language_);
    box_.Show(title_,
              {ErrorBoxText(message.text), message.argument_begin, message.argument_length});
  }

  // Runs one event's handler; a failure ends the handler and is shown. A
  // failure that is none of the calculator's own (out of memory, a fault of
  // the program) is shown with its own text.
  template <class Handler>
  void Deliver(Handler&& handler) noexcept {
    try {
      std::forward<Handler>(handler)();
    } catch (const Exception& e) {
      ShowQuietly(e);
    } catch (const std::exception& e) {
      ShowQuietly(Exception(e.what()));
    } catch (...) {
      ShowQuietly(Exception("Erreur inattendue"));
    }
  }

 private:
  void ShowQuietly(const Exception& e) noexcept {
    try {
      ShowException(e);
    } catch (...) {
      // Showing failed as well: there is nothing left to tell the user with.
    }
  }

  ErrorBox& box_;
  std::string title_;
  texts::Language language_;
};

}  // namespace cintrelle
