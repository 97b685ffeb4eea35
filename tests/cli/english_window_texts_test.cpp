// The window model's texts the command line shows, in English: le
// développé's refusals, the load check's sentences and notes, the shop's
// tables and refusals, a part's file refused, the calibration's rows, the
// import's counts. The same words in French stay as they were (the other
// tests of the command line hold them).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_command_line.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "window/quoted_text.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::RunWords;

// The shop that the rows below run against; their wanted lines are built from its figures, so a
// change here changes them. PPE 100 carries a margin of 20 %, which puts its limit at 80 t of 100
// t. Petite names no margin and is 1250 mm long, too short for the 2000 mm of LengthBeyond. V16
// 88° is the one die of V 16 and no die has V 25, which NoteShopDie and NoteNoShopDie depend on.
// Inox maison gives only a lower bound for Rm, the case of NoteLowerBound.
const std::string kShopJson = R"({
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20},
              {"nom": "Petite", "capacite": 35, "longueur_utile": 1250}],
  "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60},
               {"nom": "V12", "ve": 12, "angle": 88, "charge": 50},
               {"nom": "V40", "ve": 40}],
  "poincons": [{"nom": "P88", "rayon": 0.8, "angle": 88, "charge": 100},
               {"nom": "Lame", "angle": 30, "charge": 20}],
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600}]
}
)";

// Words, with "SHOP" standing for the shop's file and "PART" for a part's
// (in the line, as the program quotes it); a whole line of standard error or
// standard output wanted.
struct EnglishRun {
  const char* name;
  // The placeholders count only as a whole word, and PART at most once in a row, since its first
  // use empties the input. The language is left out here: the test adds it to every row.
  std::vector<std::string> words;
  // Standard input for the run, unless the words hold PART: then it is the text of the part's
  // file, and the run gets an empty input.
  std::string input;
  // Written without its line break but with its exact column padding, as it is matched from one
  // line break to the next. PART may stand in it once; SHOP is not replaced here.
  std::string line;  // a whole line of standard error, else of standard output
};

// Found by gtest through the argument's namespace, so it must stay beside EnglishRun; a failure
// then shows the row's name instead of the struct's bytes.
void PrintTo(const EnglishRun& r, std::ostream* os) { *os << r.name; }

const EnglishRun kEnglishRuns[] = {
    // Le développé's rule.
    {"NoDimension",
     {"developpe", "--cotes", "50,0,50", "--angles", "90,90"},
     "",
     "Dimension 2 must be greater than 0 mm."},
    {"OneDimension",
     {"developpe", "--cotes", "50", "--angles", ""},
     "",
     "A flat blank length needs at least two dimensions."},
    {"AngleBeyond",
     {"developpe", "--cotes", "50,50", "--angles", "190"},
     "",
     "The angle of bend 1 must be greater than 0 and at most 180 degrees."},
    {"ShortFlange",
     {"developpe", "--cotes", "1,100", "--angles", "90", "--epaisseur", "5", "--ve", "40"},
     "",
     "Dimension 1 is shorter than its bends."},
    // The load check.
    {"PressBelowMargin",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--presse", "PPE 100"},
     "",
     "OK             Press brake PPE 100: 14.6 t for 100 t, below the 20 % margin (80 t)"},
    {"PressWithinMargin",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--capacite", "16"},
     "",
     "caution        Press brake: 14.6 t within the 20 % margin (12.8 t to 16 t)"},
    {"PressBeyond",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--capacite", "10"},
     "",
     "exceeded       Press brake: 14.6 t, beyond its capacity of 10 t"},
    {"LengthBeyond",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--presse", "Petite",
      "--longueur", "2000"},
     "",
     "exceeded       Working length: 2000 mm bent, beyond 1250 mm"},
    {"DieFromTheShop",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16"},
     "",
     "OK             Die V16 88°: 14.6 t/m for an allowable 60 t/m, 90° bend, tool angle 88°"},
    {"PunchBelowItsAngle",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--poincon", "Lame",
      "--charge-poincon", "10", "--angle", "20"},
     "",
     "exceeded       Punch Lame: 14.6 t/m, beyond the allowable 10 t/m, 20° bend, below the "
     "tool angle of 30°"},
    {"ToolUnknown",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "25"},
     "",
     "unknown        Die: allowable load and angle unknown"},
    {"Verdict",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "25"},
     "",
     "Verdict        unknown"},
    {"NoteRmUnknown",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16"},
     "",
     "Note           Rm unknown: the force held is the window's, from Re"},
    {"NoteShopDie",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16"},
     "",
     "Note           The shop's die for V 16: V16 88°"},
    {"NoteNoShopDie",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "25"},
     "",
     "Note           The shop has no die for V 25"},
    {"NoteUpperBound",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--materiau", "S235JR"},
     "",
     "Note           Rm 510 N/mm², the upper bound of S235JR (360 to 510 N/mm²)"},
    {"NoteLowerBound",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--materiau",
      "Inox maison"},
     "",
     "Note           Rm 600 N/mm²: Inox maison has no upper bound, its lower bound is taken"},
    {"SuitableDies",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16"},
     "",
     "Suitable dies  V12, V16 88°"},
    {"UnknownMaterial",
     {"verifier", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--rm", "400", "--matrice",
      "V99"},
     "",
     "projet_cintrelle: the shop has no die “V99” (the list: projet_cintrelle atelier)"},
    // The shop's tables and file.
    {"TableCaption", {"atelier", "--atelier", "SHOP"}, "", "Press brakes"},
    {"ColumnCaptions",
     {"atelier", "--atelier", "SHOP", "--table", "poincons"},
     "",
     "Punch  Tip radius (mm) Angle (d°)  Allowable load (t/m)"},
    {"ImportOneField",
     {"atelier", "--atelier", "SHOP", "--table", "matrices", "--importer", "-"},
     "nom,ve\nV16\n",
     "projet_cintrelle: standard input, line 2: 1 field for 2 columns"},
    {"ImportThreeFields",
     {"atelier", "--atelier", "SHOP", "--table", "matrices", "--importer", "-"},
     "nom,ve\nV16,16,3\n",
     "projet_cintrelle: standard input, line 2: 3 fields for 2 columns"},
    {"ImportCellOutOfLimit",
     {"atelier", "--atelier", "SHOP", "--table", "presses", "--importer", "-"},
     "nom,marge\nP,100\n",
     "projet_cintrelle: standard input, line 2, column “marge”: The margin must be at least 0 and "
     "less than 100 %"},
    // A part's file.
    {"PartRefused",
     {"developpe", "--piece", "PART"},
     R"({"type":"piece","version":1,"reference":"","materiau":"","epaisseur":"2","ve":"x",)"
     R"("rayon":"","cotes":["50","60"],"angles":["90"],"sens":["h"]})",
     "projet_cintrelle: part PART refused: “ve” “x” is not a whole number"},
    {"PartNotAPart",
     {"developpe", "--piece", "PART"},
     R"({"type":"atelier"})",
     "projet_cintrelle: part PART refused: this is not a part of the Bending calculator"},
    {"PartBadJson",
     {"developpe", "--piece", "PART"},
     "{\n  \"type\": ,\n}",
     "projet_cintrelle: part PART refused: malformed JSON (line 2, column 11)"},
    // A chart whose cells fail says why as the window's error box would.
    {"ChartCellFails",
     {"abaque", "--format", "csv", "--re", "x"},
     "",
     "'x' is not a valid floating point value."},
    // The material table's descriptive texts; its sources' titles stay.
    {"MaterialFiguresFor", {"materiaux"}, "", "    Figures for: 1.5 mm < t ≤ 3 mm; Rp0.2; A50"},
    {"MaterialUnconfirmed",
     {"materiaux"},
     "",
     "    Not confirmed: A: the standard's figure for cold-rolled sheet was read in no source; 40 "
     "is taken unconfirmed"},
    {"MaterialSource",
     {"materiaux"},
     "",
     "    Source: Euralliage, 5754 (AW-AlMg3), sheets according to EN 485-2, "
     "https://euralliage.com/5754_english.htm"},
    // The calibration.
    {"CalibrationRows",
     {"developpe", "--etalonner", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--flan",
      "150", "--cotes", "77,77", "--angles", "90", "--materiau", "S235JR"},
     "",
     "Calculated DeltaL  -4     mm"},
    {"CalibrationBlank",
     {"developpe", "--etalonner", "--atelier", "SHOP", "--epaisseur", "2", "--ve", "16", "--flan",
      "0", "--cotes", "77,77", "--angles", "90", "--materiau", "S235JR"},
     "",
     "The blank must be greater than 0 mm."},
};

// WithParamInterface and not TestWithParam: the folder fixture already brings gtest's Test base,
// and TestWithParam would add a second one.
class EnglishWindowTextsTest : public testing_support::TemporaryFolderTest,
                               public ::testing::WithParamInterface<EnglishRun> {};

TEST_P(EnglishWindowTextsTest, ReadEnglish) {
  // Written for every row, even one that names no SHOP, so that the path put in its place always
  // has a file behind it.
  Write("atelier.json", kShopJson);
  // Copies, because the parameter is const and the placeholders are replaced in place.
  std::vector<std::string> words = GetParam().words;
  std::string input = GetParam().input;
  std::string line = GetParam().line;
  // Worked out once, as the same path goes into the words and, quoted, into the wanted line.
  const std::string part = Path("piece.json").string();
  for (std::string& word : words) {
    if (word == "SHOP") word = Path("atelier.json").string();
    if (word == "PART") {
      word = part;
      // The file has to exist before the command runs, and its text must be taken before the input
      // is cleared on the next line.
      Write("piece.json", input);
      input.clear();
    }
  }
  // As the program quotes a file's name: a long one cut in its middle.
  if (const auto at = line.find("PART"); at != std::string::npos) {
    // The 4 is the length of "PART". The language given here must match the one added to the words
    // below, or the quoted name could differ from the program's.
    line.replace(at, 4, QuotedText(part, texts::Language::kEnglish));
  }
  words.insert(words.end(), {"--langue", "en"});
  const CommandRun run = RunWords(words, input);
  // The line break put in front lets the very first line match as a whole line too. Standard error
  // comes first, then standard output, and a match in either will do.
  const std::string lines = "\n" + run.err + run.out;
  // The line breaks on both sides refuse a partial match: "Press brakes" would not be found in a
  // longer line that merely starts with it. The exit status is not checked, as the table mixes
  // refusals with runs that succeed.
  EXPECT_NE(lines.find("\n" + line + "\n"), std::string::npos) << run.err << run.out;
}

// Each row runs as a test of its own. Gtest wants the names of a suite's parameters unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, EnglishWindowTextsTest, ::testing::ValuesIn(kEnglishRuns),
                         testing_support::RowName());

// The notes in one cell, as scripts read them: joined the English way.
TEST(EnglishNotesTest, AreJoinedTheEnglishWay) {
  // No shop is given, so the notes about its dies cannot come between the two wanted here.
  const CommandRun english = RunWords({"verifier", "--epaisseur", "2", "--ve", "16", "--materiau",
                                       "S235JR", "--format", "json", "--langue", "en"});
  // The key in front and the closing quote at the end pin the whole value: exactly these two
  // notes, in this order, with "; " between them.
  EXPECT_NE(english.out.find("\"notes\":\"Rm 510 N/mm², the upper bound of S235JR (360 to 510 "
                             "N/mm²); The window's force, from Re (14.6 t), underestimates this "
                             "material: 18.4 t from Rm\""),
            std::string::npos)
      << english.out;
  // The same words without --langue, which is how the command gives its French texts.
  const CommandRun french = RunWords(
      {"verifier", "--epaisseur", "2", "--ve", "16", "--materiau", "S235JR", "--format", "json"});
  // French sets a space before the semicolon and the colon. The figures keep their decimal point,
  // 14.6 and 18.4, so only the words and the punctuation differ from the English run.
  EXPECT_NE(french.out.find("\"notes\":\"Rm 510 N/mm², borne haute de S235JR (360 à 510 N/mm²) ; "
                            "La force de la fenêtre, sur Re (14.6 t), sous-estime ce matériau : "
                            "18.4 t sur Rm\""),
            std::string::npos)
      << french.out;
}

}  // namespace
}  // namespace cintrelle
