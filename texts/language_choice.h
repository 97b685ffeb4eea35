// The language the program speaks, chosen from what it is given, as gettext
// chooses a catalogue:
//  1. the command line's --langue;
//  2. the first entry of LANGUAGE (a list of languages separated by ":"),
//     unless the locale is C or POSIX;
//  3. the locale: the first of LC_ALL, LC_MESSAGES and LANG that is set;
//  4. on Windows, when none of these is set, the user's UI language (which
//     is also the locale step 2 looks past).
// French for French, for C and POSIX, and when nothing is set; English for
// any other language. A variable set to an empty text counts as not set.
//   LANG=de_DE.UTF-8                      -> English
//   LANG=fr_CA.UTF-8, LANGUAGE=en         -> English
//   LANG=C.UTF-8, LANGUAGE=en             -> French (the C locale)
//   LC_ALL=en_GB.UTF-8, LANG=fr_FR.UTF-8  -> English
//   nothing set, Windows in French        -> French
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "texts/language.h"

namespace cintrelle::texts {

struct LanguageSources {
  std::optional<Language> command_line = {};
  std::string_view language = {};  // LANGUAGE
  std::string_view lc_all = {};
  std::string_view lc_messages = {};
  std::string_view lang = {};
  // GetUserDefaultUILanguage's LANGID, given by the Windows programs alone.
  std::optional<std::uint16_t> windows_ui_language = {};
};

Language ChooseLanguage(const LanguageSources& sources);

// --langue's value: "fr" or "en", nothing else.
std::optional<Language> LanguageNamed(std::string_view name);

}  // namespace cintrelle::texts
