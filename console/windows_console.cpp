/*
 * Turns the command line's UTF-16 into UTF-8, switches the console's output code page for one
 * object's lifetime, and gathers what the session says of its language.
 */
#include "console/windows_console.h"

#include <windows.h>

#include "texts/environment_language.h"

namespace cintrelle::console {

std::string Utf8(std::wstring_view word) {
  const int length = static_cast<int>(word.size());
  if (length == 0) return {};
  // A lone surrogate becomes U+FFFD: the words stay valid UTF-8.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, word.data(), length, nullptr, 0, nullptr, nullptr);
  // The first call only measured: "é" is one unit in, two bytes out, with no terminating NUL
  // counted since the length is given.
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, word.data(), length, text.data(), size, nullptr, nullptr);
  return text;
}

std::vector<std::string> Utf8Words(int argc, const wchar_t* const argv[]) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.push_back(Utf8(argv[i]));
  return words;
}

Utf8ConsoleOutput::Utf8ConsoleOutput() {
  // Only a console: a file or a pipe takes the bytes as they are.
  DWORD mode = 0;
  // One of the two is enough: with the output sent to a file, errors may still reach the console.
  const bool console = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0 ||
                       GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
  if (!console) return;
  const UINT previous = GetConsoleOutputCP();
  // Remembered only once the change has succeeded; otherwise the destructor has nothing to
  // restore.
  if (previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) previous_code_page_ = previous;
}

Utf8ConsoleOutput::~Utf8ConsoleOutput() {
  // Buffered text must be written out before this, or the console reads its accents in the old
  // page.
  if (previous_code_page_ != 0) SetConsoleOutputCP(previous_code_page_);
}

texts::LanguageSources SessionLanguage() {
  texts::LanguageSources sources = texts::EnvironmentLanguageSources();
  sources.windows_ui_language = GetUserDefaultUILanguage();
  return sources;
}

}  // namespace cintrelle::console
