// The command line's language: --langue anywhere among the options, or the
// session's; the messages, --help and the text format follow it, and what
// scripts read (keys, headers, fixed values, numbers) stays as it is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/help_text.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"
#include "texts/language_choice.h"

namespace cintrelle {
namespace {

using testing_support::RunWords;
using testing_support::RunWordsIn;

// Runs the command line in French and in English and compares what it writes. Two tables drive the
// first suites: misuses whose words ask for English, and sessions whose sources of language are
// passed in through RunWordsIn. FirstLine cuts a run's standard error down to its message, apart
// from the usage lines that follow. The later tests take the option's own limits and refusals,
// then compare runs with and without English to show that the csv and json outputs are the same.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct EnglishMisuse {
  const char* name;
  std::vector<std::string> words;
  std::string message;  // the first line on standard error
};

void PrintTo(const EnglishMisuse& m, std::ostream* os) { *os << m.name; }

// The first four rows vary the option's place and spelling: before the command, after its options,
// joined by an equals sign, and given twice, where the last one counts. The rows on dimensions
// also cover singular and plural: three dimensions call for two angles and get one, so the message
// says "3 dimensions" but "1 angle". Formats, tables and commands keep their French names within
// the English sentences.
const EnglishMisuse kEnglishMisuses[] = {
    {"Before", {"--langue", "en", "calcule"}, "projet_cintrelle: unknown command “calcule”"},
    {"After",
     {"calcul", "--epaiseur", "2", "--langue", "en"},
     "projet_cintrelle: unknown option “--epaiseur” for “calcul”"},
    {"Joined",
     {"calcul", "--langue=en", "--epaisseur"},
     "projet_cintrelle: the option “--epaisseur” needs a value"},
    {"LastCounts",
     {"--langue", "fr", "calcul", "--langue", "en", "2"},
     "projet_cintrelle: unexpected argument “2”"},
    {"UnknownMaterial",
     {"calcul", "--materiau", "inox", "--langue", "en"},
     "projet_cintrelle: unknown material “inox” (the list: projet_cintrelle materiaux)"},
    {"Formats",
     {"calcul", "--format", "xml", "--langue", "en"},
     "projet_cintrelle: unknown format “xml” here: texte, csv, or json"},
    {"Counts",
     {"developpe", "--cotes", "50,100,50", "--angles", "90", "--langue", "en"},
     "projet_cintrelle: --cotes gives 3 dimensions and --angles 1 angle; there must be one "
     "angle fewer than dimensions"},
    {"NoneAndOne",
     {"developpe", "--cotes", "50", "--angles", "90", "--sens", "", "--langue", "en"},
     "projet_cintrelle: --cotes gives 1 dimension and --angles 1 angle; there must be one angle "
     "fewer than dimensions"},
    {"Directions",
     {"developpe", "--cotes", "50,100", "--angles", "90", "--sens", "h,b", "--langue", "en"},
     "projet_cintrelle: --angles gives 1 angle and --sens 2 directions; there must be one "
     "direction per bend"},
    {"BadDirection",
     {"developpe", "--cotes", "50,100", "--angles", "90", "--sens", "x", "--langue", "en"},
     "projet_cintrelle: --sens: the direction of bend 1 “x” is neither h (up) nor b (down)"},
    {"Tables",
     {"atelier", "--table", "outils", "--langue", "en"},
     "projet_cintrelle: unknown table “outils”: presses, matrices, poincons, materiaux, or "
     "deltal_mesures"},
    {"NeedsAFormat",
     {"abaque", "--langue", "en"},
     "projet_cintrelle: abaque needs --format csv or --format pdf"},
};

class EnglishUsageTest : public ::testing::TestWithParam<EnglishMisuse> {};

// Standard output must stay empty, so that a message cannot be taken for a result. The help line
// is searched for with a line break on both sides, so it must fill a whole line.
TEST_P(EnglishUsageTest, SaysWhatIsWrongInEnglish) {
  const auto run = RunWords(GetParam().words);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(FirstLine(run.err), GetParam().message);
  EXPECT_NE(run.err.find("\nHelp: projet_cintrelle --help\n"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Misuses, EnglishUsageTest, ::testing::ValuesIn(kEnglishMisuses),
                         testing_support::RowName());

// What the session says about language, and whether the answer should be in English; if not,
// French is expected. Sources that a row does not name keep their defaults.
struct Session {
  const char* name;
  texts::LanguageSources sources;
  std::vector<std::string> words;
  bool english;
};

void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

// With nothing set, or the C locale, the answer is in French, yet a German session gets English.
// The rows also fix the precedence: lc_all and the language list each win over a French lang, and
// the option wins over the session in both directions.
const Session kSessions[] = {
    {"Nothing", {}, {"calcule"}, false},
    {"CLocale", {.lang = "C.UTF-8"}, {"calcule"}, false},
    {"French", {.lang = "fr_FR.UTF-8"}, {"calcule"}, false},
    {"English", {.lang = "en_US.UTF-8"}, {"calcule"}, true},
    {"German", {.lc_all = "de_DE.UTF-8", .lang = "fr_FR.UTF-8"}, {"calcule"}, true},
    {"LanguageList", {.language = "en:fr", .lang = "fr_FR.UTF-8"}, {"calcule"}, true},
    {"OptionOverEnglish", {.lang = "en_US.UTF-8"}, {"calcule", "--langue", "fr"}, false},
    {"OptionOverFrench", {.lang = "fr_FR.UTF-8"}, {"--langue", "en", "calcule"}, true},
    {"WindowsUi", {.windows_ui_language = 0x0409}, {"calcule"}, true},
};

class SessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(SessionTest, SpeaksTheSessionsLanguageUnlessTold) {
  const auto run = RunWordsIn(GetParam().sources, GetParam().words);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(FirstLine(run.err), GetParam().english
                                    ? "projet_cintrelle: unknown command “calcule”"
                                    : "projet_cintrelle : commande inconnue « calcule »");
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionTest, ::testing::ValuesIn(kSessions),
                         testing_support::RowName());

// The option takes "fr" and "en" in small letters: "de" is refused even though a German session is
// answered in English, and so is "EN". With no usable value, the session's language carries the
// message.
TEST(LanguageOptionTest, ABadValueIsAUsageErrorInTheSessionsLanguage) {
  const auto french = RunWords({"calcul", "--langue", "de"});
  EXPECT_EQ(french.status, 2);
  EXPECT_EQ(french.err.substr(0, french.err.find("\nUsage :\n  projet_cintrelle calcul ")),
            "projet_cintrelle : langue « de » inconnue : fr ou en");
  const auto english = RunWordsIn({.lang = "en_GB.UTF-8"}, {"--langue=EN", "calcul"});
  EXPECT_EQ(FirstLine(english.err), "projet_cintrelle: unknown language “EN”: fr or en");
  EXPECT_NE(english.err.find("\nUsage:\n  projet_cintrelle calcul "), std::string::npos);
  const auto missing = RunWords({"--langue"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(FirstLine(missing.err), "projet_cintrelle : l'option « --langue » attend une valeur");
}

// --reference takes "--langue" as its value and the run succeeds in json. Read as the language
// option, it would have taken "--format" as a language and been refused. After "--" the words are
// plain arguments, so "--langue" is unexpected there, and the message is in French because "en"
// was not applied.
TEST(LanguageOptionTest, IsNeitherAnotherOptionsValueNorAnArgumentAfterTheEnd) {
  // --reference takes the next word, whatever it is.
  const auto value = RunWords({"developpe", "--cotes", "50,50", "--angles", "90", "--reference",
                               "--langue", "--format", "json"});
  EXPECT_EQ(value.status, 0) << value.err;
  EXPECT_NE(value.out.find("\"deltal\""), std::string::npos);
  const auto after_end = RunWords({"calcul", "--", "--langue", "en"});
  EXPECT_EQ(FirstLine(after_end.err), "projet_cintrelle : argument inattendu « --langue »");
}

TEST(LanguageOptionTest, HelpAndVersionTakeIt) {
  const auto help = RunWords({"--help", "--langue", "en"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, cli::HelpText(texts::Language::kEnglish));
  // A literal line is needed as well, because the comparison with HelpText would pass in whatever
  // language that function answered.
  EXPECT_EQ(FirstLine(help.out),
            "Bending calculator: air bending of sheet metal on a press brake.");
  const auto version = RunWords({"--langue", "en", "--version"});
  EXPECT_EQ(version.out, "projet_cintrelle (Bending calculator) 9.9.9\n");
}

// What scripts read stays as it is: the keys, the fixed values, the figures.
TEST(LanguageOptionTest, KeysAndFiguresStayAsTheyAre) {
  // Only csv and json are run, as the text format does follow the language. The first list names
  // its type so that the loop can deduce the element type for the plain braced lists after it.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"calcul", "--epaisseur", "3", "--ve", "25", "--format", "csv"},
        {"calcul", "--epaisseur", "3", "--ve", "25", "--format", "json"},
        {"developpe", "--cotes", "50,100,50", "--angles", "90,90", "--format", "csv"},
        {"materiaux", "--format", "json"},
        {"abaque", "--format", "csv"}}) {
    std::vector<std::string> english = words;
    english.insert(english.end(), {"--langue", "en"});
    EXPECT_EQ(RunWords(english).out, RunWords(words).out) << words.front();
  }
}

// The worked example with one bend up and one down. Each DeltaL, -4.0227, is cut to -4, but the
// total is taken before the cut: 200 - 2 × 4.0227 = 191.955, shown as 191.9. Adding the cut values
// would give 192.
TEST(LanguageOptionTest, TheFlatLengthsSheetInEnglish) {
  const auto run = RunWords({"developpe", "--epaisseur", "2", "--ve", "16", "--cotes", "50,100,50",
                             "--angles", "90,90", "--sens", "h,b", "--langue", "en"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Thickness          2     mm\n"
            "Chosen V-die       16    mm\n"
            "Inner radius Ri    2.6   mm\n"
            "Dimension 1        50    mm\n"
            "Bend 1             90    deg  up    DeltaL  -4  mm\n"
            "Dimension 2        100   mm\n"
            "Bend 2             90    deg  down  DeltaL  -4  mm\n"
            "Dimension 3        50    mm\n"
            "Flat blank length  191.9 mm\n");
}

TEST(LanguageOptionTest, ABatchsRefusalsInEnglish) {
  const auto run = RunWords({"calcul", "--lot", "-", "--langue", "en"},
                            "epaisseur,materiau\n2,inox\n3\n\"x\"y\n");
  EXPECT_EQ(run.status, 1);
  const auto records = testing_support::Records(run.out);
  ASSERT_EQ(records.size(), 4u) << run.out;
  EXPECT_EQ(records[1].back(), "line 2: unknown material “inox”");
  EXPECT_EQ(records[2].back(), "line 3: 1 field instead of 2 (header)");
  EXPECT_EQ(records[3].back(), "line 4: text after the closing quote of a field");
  // A misspelt column is reported once for the header. The whole of standard error is compared, so
  // no usage lines may follow the message.
  const auto header = RunWords({"calcul", "--lot", "-", "--langue", "en"}, "épaisseur\n2\n");
  EXPECT_EQ(header.err,
            "projet_cintrelle: line 1 (header): column “épaisseur”: is written “epaisseur”, "
            "without accents\n");
}

}  // namespace
}  // namespace cintrelle
