// The language chosen from the command line, the environment and, on
// Windows, the user's UI language, as gettext would choose a catalogue.
#include "texts/language_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/row_name.h"

namespace cintrelle::texts {
namespace {

constexpr Language kFrench = Language::kFrench;
constexpr Language kEnglish = Language::kEnglish;
constexpr std::uint16_t kWindowsFrench = 0x040C;          // fr-FR
constexpr std::uint16_t kWindowsCanadianFrench = 0x0C0C;  // fr-CA
constexpr std::uint16_t kWindowsEnglish = 0x0409;         // en-US
constexpr std::uint16_t kWindowsGerman = 0x0407;          // de-DE

struct ChoiceRow {
  std::string name;
  LanguageSources sources;
  Language language;
};
void PrintTo(const ChoiceRow& row, std::ostream* out) { *out << row.name; }

class LanguageChoice : public testing::TestWithParam<ChoiceRow> {};

TEST_P(LanguageChoice, FollowsTheOrderOfTheSources) {
  EXPECT_EQ(ChooseLanguage(GetParam().sources), GetParam().language);
}

const ChoiceRow kChoiceRows[] = {
    {"NothingSet", {}, kFrench},
    {"French", {.lang = "fr_FR.UTF-8"}, kFrench},
    {"FrenchOfBelgium", {.lang = "fr_BE.UTF-8@euro"}, kFrench},
    {"FrenchAlone", {.lang = "fr"}, kFrench},
    {"English", {.lang = "en_US.UTF-8"}, kEnglish},
    {"AnyOtherLanguage", {.lang = "de_DE.UTF-8"}, kEnglish},
    {"NotALanguageCode", {.lang = "french"}, kEnglish},
    {"C", {.lang = "C"}, kFrench},
    {"CUtf8", {.lang = "C.UTF-8"}, kFrench},
    {"Posix", {.lang = "POSIX"}, kFrench},
    {"LcAllFirst",
     {.lc_all = "en_GB.UTF-8", .lc_messages = "fr_FR.UTF-8", .lang = "fr_FR.UTF-8"},
     kEnglish},
    {"LcAllC", {.lc_all = "C", .lang = "en_US.UTF-8"}, kFrench},
    {"LcMessagesBeforeLang", {.lc_messages = "en_US.UTF-8", .lang = "fr_FR.UTF-8"}, kEnglish},
    {"EmptyIsNotSet", {.lc_all = "", .lc_messages = "", .lang = "en_US.UTF-8"}, kEnglish},
    {"LanguageBeforeTheLocale", {.language = "en", .lang = "fr_FR.UTF-8"}, kEnglish},
    {"LanguageFirstEntry", {.language = "fr:en", .lang = "en_US.UTF-8"}, kFrench},
    {"LanguageOtherFirstEntry", {.language = "de:fr", .lang = "fr_FR.UTF-8"}, kEnglish},
    {"LanguageEmptyEntriesSkipped", {.language = "::en_GB", .lang = "fr_FR.UTF-8"}, kEnglish},
    {"LanguageOnlyColons", {.language = ":", .lang = "en_US.UTF-8"}, kEnglish},
    {"LanguageCMeansUntranslated", {.language = "C", .lang = "en_US.UTF-8"}, kFrench},
    {"LanguageIgnoredInC", {.language = "en", .lang = "C.UTF-8"}, kFrench},
    {"LanguageIgnoredInPosix", {.language = "en", .lc_all = "POSIX"}, kFrench},
    {"LanguageIgnoredWithNoLocale", {.language = "en"}, kFrench},
    {"CommandLineFirst",
     {.command_line = kEnglish, .language = "fr", .lang = "fr_FR.UTF-8"},
     kEnglish},
    {"CommandLineFrench",
     {.command_line = kFrench, .lang = "en_US.UTF-8", .windows_ui_language = kWindowsEnglish},
     kFrench},
    {"WindowsFrench", {.windows_ui_language = kWindowsFrench}, kFrench},
    {"WindowsCanadianFrench", {.windows_ui_language = kWindowsCanadianFrench}, kFrench},
    {"WindowsEnglish", {.windows_ui_language = kWindowsEnglish}, kEnglish},
    {"WindowsGerman", {.windows_ui_language = kWindowsGerman}, kEnglish},
    {"WindowsAfterTheVariables",
     {.lang = "en_US.UTF-8", .windows_ui_language = kWindowsFrench},
     kEnglish},
    {"WindowsCVariable", {.lang = "C", .windows_ui_language = kWindowsEnglish}, kFrench},
    // Windows' own locale is no C locale: LANGUAGE counts, as gettext's.
    {"WindowsLanguageCounts", {.language = "en", .windows_ui_language = kWindowsFrench}, kEnglish},
};
INSTANTIATE_TEST_SUITE_P(Rows, LanguageChoice, testing::ValuesIn(kChoiceRows),
                         testing_support::RowName());

TEST(LanguageNamed, TakesTheTwoCodesAlone) {
  EXPECT_EQ(LanguageNamed("fr"), kFrench);
  EXPECT_EQ(LanguageNamed("en"), kEnglish);
  for (const char* name : {"", "FR", "fr_FR", "english", "en ", "de"}) {
    EXPECT_EQ(LanguageNamed(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace cintrelle::texts
