// calcul --lot: one output row per input row, in order, whatever the row;
// a header that cannot serve stops everything before any output.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/floating_point.h"
#include "calc/x87_state.h"
#include "cli/csv_reader.h"
#include "cli/output_keys.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

// The row "calcul" alone gives for these options.
std::vector<std::string> PartRow(std::vector<std::string> words) {
  words.insert(words.begin(), {"calcul", "--format", "csv"});
  const CommandRun run = RunWords(words);
  EXPECT_EQ(run.status, 0) << run.err;
  return Records(run.out).at(1);
}

constexpr std::size_t kError = cli::kOutputKeys.size() - 1;
constexpr std::size_t kForce = 8;

// A spreadsheet's export: byte order mark, CRLF, header names in its own case
// and blanks, quoted fields, and every kind of row.
const std::string kMixed =
    "\xEF\xBB\xBF\"Epaisseur\", ve ,materiau\r\n"
    "2,16,\r\n"
    "\"2.5\",\"20\",S355JR\r\n"
    "abc,16,\r\n"
    "\"1,5\",16,\r\n"
    "3,25\r\n"
    "4,\"3\"2,\r\n"
    "5,32,inox\r\n"
    "\"1\r\n2\",8,\r\n"
    "\"6\",40,\"s235jr\"\r\n"
    "7,\"50,\r\n"
    "8,63,\r\n";

TEST(BatchTest, EveryKindOfRow) {
  const CommandRun run = RunWords({"calcul", "--lot", "-"}, kMixed);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const auto rows = Records(run.out);
  ASSERT_EQ(rows.size(), 13U);
  for (const auto& row : rows) ASSERT_EQ(row.size(), cli::kOutputKeys.size());

  EXPECT_EQ(rows[1], PartRow({"--epaisseur", "2", "--ve", "16"}));
  EXPECT_EQ(rows[2], PartRow({"--epaisseur", "2.5", "--ve", "20", "--materiau", "S355JR"}));
  EXPECT_EQ(rows[10], PartRow({"--epaisseur", "6", "--ve", "40", "--materiau", "S235JR"}));
  // The line after an open quote is a row of its own.
  EXPECT_EQ(rows[12], PartRow({"--epaisseur", "8", "--ve", "63"}));

  // Failed calculations: the inputs as typed, no result, the error box's text.
  struct Failed {
    std::size_t row;
    std::string thickness;
    std::string die;
    std::string error;
  };
  for (const Failed& f : {
           Failed{3, "abc", "16", "'abc' n'est pas une valeur en virgule flottante correcte."},
           Failed{4, "1,5", "16", "'1,5' n'est pas une valeur en virgule flottante correcte."},
       }) {
    EXPECT_EQ(rows[f.row][0], f.thickness);
    EXPECT_EQ(rows[f.row][5], f.die);
    EXPECT_EQ(rows[f.row][kError], f.error);
    for (std::size_t k = kForce; k < kError; ++k) EXPECT_EQ(rows[f.row][k], "") << f.row;
  }

  // Rows never entered: the texts they gave the inputs, no start-up text and
  // no result, and the error, which names their line.
  struct Refused {
    std::size_t row;
    std::string thickness;
    std::string die;
    std::string error;
  };
  for (const Refused& r : {
           Refused{5, "3", "25", "ligne 6 : 2 champs au lieu de 3 (en-tête)"},
           Refused{6, "4", "32", "ligne 7 : texte après le guillemet fermant d'un champ"},
           Refused{7, "5", "32", "ligne 8 : matériau inconnu « inox »"},
           // No input holds a line break: the quote was left open, and the
           // line after it is a row of its own.
           Refused{8, "1", "", "ligne 9 : guillemet ouvert jamais fermé"},
           Refused{9, "2\"", "8",
                   "ligne 10 : guillemet au milieu d'un champ qui n'est pas entre guillemets"},
           Refused{11, "7", "50,", "ligne 12 : guillemet ouvert jamais fermé"},
       }) {
    EXPECT_EQ(rows[r.row][kError], r.error);
    for (std::size_t k = 0; k < kError; ++k) {
      const std::string shown = k == 0 ? r.thickness : k == 5 ? r.die : "";
      EXPECT_EQ(rows[r.row][k], shown) << r.row << ' ' << k;
    }
  }
}

TEST(BatchTest, EveryRowWorkedOutGivesStatusZero) {
  const CommandRun run = RunWords({"calcul", "--lot", "-"}, "ve\n8\n10\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Records(run.out).size(), 3U);
}

TEST(BatchTest, AHeaderAloneGivesTheHeaderAlone) {
  const CommandRun run = RunWords({"calcul", "--lot", "-"}, "epaisseur,ve\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, 10), "epaisseur,");
  EXPECT_EQ(Records(run.out).size(), 1U);
}

// Json: one object per line, the flags null where the calculation failed,
// control characters escaped.
TEST(BatchTest, JsonLines) {
  const CommandRun run = RunWords({"calcul", "--lot", "-", "--format", "json"},
                                  "epaisseur,ref\n2,\nx,\n\"\t\",\"a\nb\"\n");
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_NE(lines[0].find(R"("force_rouge":false)"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("force":"","force_rouge":null)"), std::string::npos);
  EXPECT_NE(lines[2].find(R"("epaisseur":"\t")"), std::string::npos);
  EXPECT_NE(lines[2].find(R"("ref":"a\nb")"), std::string::npos);
  EXPECT_NE(lines[2].find(R"("erreur":"'\t' n'est pas)"), std::string::npos);
}

struct BadHeader {
  const char* name;
  std::string input;
  std::string message;
};

void PrintTo(const BadHeader& h, std::ostream* os) { *os << h.name; }

const BadHeader kBadHeaders[] = {
    {"Empty", "", "le lot est vide"},
    {"OnlyAMark", "\xEF\xBB\xBF\r\n", "le lot est vide"},
    {"AccentedInputName", "epaisseur,Vé\n1,8\n",
     "ligne 1 (en-tête) : colonne « Vé » : s'écrit « ve », sans accent"},
    {"AccentedCapital", "\xC3\x89paisseur\n1\n", "colonne « Épaisseur » : s'écrit « epaisseur »"},
    {"ResultColumn", "ve,Force\n1,2\n",
     "ligne 1 (en-tête) : colonne « Force » : c'est le nom d'un résultat"},
    {"ErrorColumn", "ve,erreur\n1,\n", "colonne « erreur » : c'est le nom d'un résultat"},
    {"NoInput", "ref,client\nA,B\n",
     "ligne 1 (en-tête) : aucune colonne d'entrée ; colonnes possibles : epaisseur, angle, "
     "longueur, re, allongement, ve, rayon, materiau"},
    {"Repeated", "ve,Ve\n1,2\n", "colonne « ve » en double"},
    {"RepeatedCopied", "ref,ve, REF\n1,2,3\n", "colonne « ref » en double"},
    {"Unnamed", "ve,,re\n", "colonne 2 sans nom"},
    {"Malformed", "ve,\"re\n1\n", "ligne 1 (en-tête) : guillemet ouvert jamais fermé"},
};

class BatchHeaderTest : public ::testing::TestWithParam<BadHeader> {};

TEST_P(BatchHeaderTest, StopsBeforeAnyOutput) {
  for (const char* format : {"csv", "json"}) {
    const CommandRun run = RunWords({"calcul", "--lot", "-", "--format", format}, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Headers, BatchHeaderTest, ::testing::ValuesIn(kBadHeaders),
                         testing_support::RowName());

// Enough rows for many blocks, some failing, some malformed: the same output
// on this thread and on three, one row for each row read.
TEST(BatchTest, ThreadsKeepTheOrder) {
  std::string input = "epaisseur,angle,ve,materiau\n";
  const char* materials[] = {"", "S355JR", "DC04", "inconnu"};
  for (int i = 0; i < 5000; ++i) {
    input += std::to_string(1 + i % 17) + "," + std::to_string(30 + i % 150) + "," +
             std::to_string(6 + i % 300) + "," + materials[i % 4];
    if (i % 97 == 0) input += ",extra";
    input += i % 2 == 0 ? "\n" : "\r\n";
  }
  const CommandRun alone = RunWords({"calcul", "--lot", "-"}, input, 1);
  const CommandRun three = RunWords({"calcul", "--lot", "-"}, input, 3);
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(three.status, 1);
  EXPECT_EQ(Records(alone.out).size(), 5001U);
  EXPECT_TRUE(alone.out == three.out);
}

// A thread starts under the system's floating-point settings, not always
// those of the thread that starts it (Windows starts one at 53 bits): the
// workers set their own. Here the reading thread runs under 53 bits,
// rounding upward, and the workers' figures must not follow it.
TEST(BatchTest, WorkersComputeUnderTheCalculatorsSettings) {
  std::string input = "epaisseur,angle,ve,longueur\n";
  for (int i = 0; i < 600; ++i) {
    input += std::to_string(1 + i % 13) + "." + std::to_string(i % 7) + "," +
             std::to_string(360 * (i % 3) + 1 + i % 179) + ".25," + std::to_string(6 + i % 300) +
             "," + std::to_string(100 + 37 * i) + "\n";
  }
  const CommandRun expected = RunWords({"calcul", "--lot", "-"}, input, 1);
  x87::SetControlWord(static_cast<std::uint16_t>(
      (x87::kCalculatorControlWord & ~x87::kPrecisionField) | x87::kPrecisionDouble));
  std::fesetround(FE_UPWARD);
  const CommandRun workers = RunWords({"calcul", "--lot", "-"}, input, 2);
  InitialiseFloatingPoint();
  EXPECT_EQ(workers.status, expected.status);
  EXPECT_TRUE(workers.out == expected.out);
}

}  // namespace
}  // namespace cintrelle
