// What a console program needs of Windows to read and write UTF-8: the
// command line's words, which Windows keeps in UTF-16, and the console's
// code page, so that the accents written show as accents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/language_choice.h"

namespace cintrelle::console {

// UTF-16 text in UTF-8.
std::string Utf8(std::wstring_view text);

// The words after the program's name, in UTF-8.
std::vector<std::string> Utf8Words(int argc, const wchar_t* const argv[]);

// What the session says of its language: the variables gettext reads (set
// under wine, as on Linux), as the window program reads them, and the
// user's UI language.
texts::LanguageSources SessionLanguage();

// While it lives, a console that the output goes to reads UTF-8; it gives the
// console back its own code page when it goes.
class Utf8ConsoleOutput {
 public:
  Utf8ConsoleOutput();
  ~Utf8ConsoleOutput();
  Utf8ConsoleOutput(const Utf8ConsoleOutput&) = delete;
  Utf8ConsoleOutput& operator=(const Utf8ConsoleOutput&) = delete;

 private:
  unsigned previous_code_page_ = 0;  // 0: left alone
};

}  // namespace cintrelle::console
