// calcul --lot as a spreadsheet writes it: an open quote costs its own line
// only, empty rows are no parts, columns that are no input ride along, a
// malformed row still shows what it gave, a NUL byte never goes out raw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "cli/output_keys.h"
#include "run_command_line.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

// Output columns of a batch whose only column that is no input is the first.
constexpr std::size_t kThickness = 0;
constexpr std::size_t kDie = 5;
constexpr std::size_t kReference = cli::kInputCount;

// Rows that all enter, some failing, each with a reference long enough that
// `count` of them pass the reader's limit of one record when it is long.
std::string GoodRows(std::size_t count, std::size_t reference_length) {
  std::string rows;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string reference = "P" + std::to_string(i) + std::string(reference_length, '-');
    rows += reference + "," + (i % 7 == 3 ? "x" : std::to_string(1 + i % 9)) + "," +
            std::to_string(6 + i % 40) + "\n";
  }
  return rows;
}

// Whether the quote stays open to the end of the file or up to the limit,
// every row after its line is worked out as if that line were not there.
TEST(BatchRowsTest, AnOpenQuoteCostsOnlyItsLine) {
  struct Tail {
    const char* name;
    std::size_t rows;
    std::size_t reference_length;
  };
  for (const Tail& tail : {Tail{"to the end", 50, 5}, Tail{"past the limit", 1100, 1000}}) {
    SCOPED_TRACE(tail.name);
    const std::string header = "ref,epaisseur,ve\n";
    const std::string rows = GoodRows(tail.rows, tail.reference_length);
    const CommandRun with = RunWords({"calcul", "--lot", "-"}, header + "P-open,\"2,16\n" + rows);
    const CommandRun without = RunWords({"calcul", "--lot", "-"}, header + rows);
    EXPECT_EQ(with.status, 1);
    EXPECT_EQ(with.err, "");
    const auto got = Records(with.out);
    const auto expected = Records(without.out);
    ASSERT_EQ(got.size(), expected.size() + 1);
    EXPECT_EQ(got[0], expected[0]);
    // The open row shows what its line gave: the reference, the open field.
    EXPECT_EQ(got[1][kReference], "P-open");
    EXPECT_EQ(got[1][kThickness], "2,16");
    EXPECT_EQ(got[1][kDie], "");
    EXPECT_EQ(got[1].back(), "ligne 2 : guillemet ouvert jamais fermé");
    for (std::size_t r = 2; r < got.size(); ++r) ASSERT_EQ(got[r], expected[r - 1]) << r;
  }
}

// No input holds a line break: a quote that crosses one there was left
// open, its row is its line, and the next line is a part of its own, in csv
// and json, on one thread or several.
TEST(BatchRowsTest, AQuoteOpenInAnInputCostsOnlyItsLine) {
  const std::string input = "ref,epaisseur,ve\nA,2,16\nB,\"2,16\nC,\"3\",25\nD,4,32\n";
  for (const unsigned jobs : {1U, 3U}) {
    const CommandRun csv = RunWords({"calcul", "--lot", "-"}, input, jobs);
    EXPECT_EQ(csv.status, 1);
    const auto rows = Records(csv.out);
    ASSERT_EQ(rows.size(), 5U);
    std::vector<std::string> references;
    for (std::size_t r = 1; r < rows.size(); ++r) references.push_back(rows[r][kReference]);
    EXPECT_EQ(references, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(rows[2][kThickness], "2,16");
    EXPECT_EQ(rows[2].back(), "ligne 3 : guillemet ouvert jamais fermé");
    EXPECT_EQ(rows[3][kThickness], "3");
    EXPECT_EQ(rows[3][kDie], "25");
    EXPECT_EQ(rows[3].back(), "");
    const CommandRun json = RunWords({"calcul", "--lot", "-", "--format", "json"}, input, jobs);
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 4);
    EXPECT_NE(json.out.find(R"("ve":"25","rayon":"4","ref":"C",)"), std::string::npos) << json.out;
  }
}

// A copied column may hold a line break, as a spreadsheet exports a cell of
// several lines; a quote there that closes into a malformed record, or one
// of another size than the header's, was left open all the same.
TEST(BatchRowsTest, ACopiedCellAcrossLinesIsOneCellOnlyWhenItClosesCleanly) {
  struct Case {
    const char* name;
    std::string rows;
    std::vector<std::string> references;  // of each output row
    std::vector<std::string> errors;
  };
  const std::string open = "ligne 2 : guillemet ouvert jamais fermé";
  for (const Case& c : {
           Case{"closed cleanly", "\"A\r\nbis\",2,16\nB,3,25\n", {"A\r\nbis", "B"}, {"", ""}},
           Case{"text after its quote", "\"A,2,16\nB,\"3\",25\n", {"A,2,16", "B"}, {open, ""}},
           Case{"another size",
                "\"A,2,16\nB,3,25\"\nC,4,32\n",
                {"A,2,16", "B", "C"},
                {open, "ligne 3 : guillemet au milieu d'un champ qui n'est pas entre guillemets",
                 ""}},
       }) {
    SCOPED_TRACE(c.name);
    const CommandRun run = RunWords({"calcul", "--lot", "-"}, "ref,epaisseur,ve\n" + c.rows);
    const auto rows = Records(run.out);
    ASSERT_EQ(rows.size(), c.references.size() + 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r][kReference], c.references[r - 1]);
      EXPECT_EQ(rows[r].back(), c.errors[r - 1]);
    }
  }
}

// A row of empty cells is no part only when it is well formed: one that
// also holds a CSV fault is a row, with its error.
TEST(BatchRowsTest, ARowOfEmptyCellsWithAFaultIsARow) {
  struct Case {
    std::string input;
    std::string error;
  };
  for (const Case& c : {
           Case{"epaisseur,ve\n3,25\n\"", "ligne 3 : guillemet ouvert jamais fermé"},
           Case{"epaisseur,ve\n3,25\n,\"\n4,32\n", "ligne 3 : guillemet ouvert jamais fermé"},
       }) {
    const CommandRun run = RunWords({"calcul", "--lot", "-"}, c.input);
    EXPECT_EQ(run.status, 1) << c.input;
    const auto rows = Records(run.out);
    ASSERT_GE(rows.size(), 3U) << c.input;
    EXPECT_EQ(rows[1].back(), "");
    EXPECT_EQ(rows[2][kThickness], "");
    EXPECT_EQ(rows[2].back(), c.error);
  }
}

// Lines of empty cells are no parts, like empty lines, wherever they stand
// and whatever their number of cells; the line numbers stay the file's.
TEST(BatchRowsTest, EmptyRowsAreNoParts) {
  const CommandRun run =
      RunWords({"calcul", "--lot", "-"}, "epaisseur,ve\n,\n2,16\n,,\r\n\"\",\"\"\n,,,,\n3\n,\n");
  EXPECT_EQ(run.status, 1);
  const auto rows = Records(run.out);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1][kThickness], "2");
  EXPECT_EQ(rows[1].back(), "");
  EXPECT_EQ(rows[2][kThickness], "3");
  EXPECT_EQ(rows[2].back(), "ligne 7 : 1 champ au lieu de 2 (en-tête)");
  EXPECT_EQ(RunWords({"calcul", "--lot", "-"}, "ve\n\"\"\n\n").out,
            RunWords({"calcul", "--lot", "-"}, "ve\n").out);
}

// Columns that are no input are copied unchanged, in their order, after the
// inputs and before what the calculation gives, in csv and in json.
TEST(BatchRowsTest, ColumnsThatAreNoInputRideAlong) {
  const std::string input =
      "Réf. pièce,epaisseur,Client,ve, Plan \n"
      "A-1,2,\"Dupont, SA\",16,\"P\"\"12\"\"\r\nbis\"\n"
      "A-2,x,,8,\n";
  const CommandRun csv = RunWords({"calcul", "--lot", "-"}, input);
  EXPECT_EQ(csv.status, 1);
  const auto rows = Records(csv.out);
  ASSERT_EQ(rows.size(), 3U);
  std::vector<std::string> keys;
  for (const cli::OutputKey& key : cli::kOutputKeys) keys.emplace_back(key.name);
  keys.insert(keys.begin() + cli::kInputCount, {"Réf. pièce", "Client", " Plan "});
  EXPECT_EQ(rows[0], keys);
  const CommandRun alone =
      RunWords({"calcul", "--epaisseur", "2", "--ve", "16", "--format", "csv"});
  std::vector<std::string> first = Records(alone.out).at(1);
  first.insert(first.begin() + cli::kInputCount, {"A-1", "Dupont, SA", "P\"12\"\r\nbis"});
  EXPECT_EQ(rows[1], first);
  EXPECT_EQ(std::vector<std::string>(rows[2].begin() + cli::kInputCount,
                                     rows[2].begin() + cli::kInputCount + 4),
            (std::vector<std::string>{"A-2", "", "", ""}));
  EXPECT_EQ(rows[2].back(), "'x' n'est pas une valeur en virgule flottante correcte.");

  const CommandRun json = RunWords({"calcul", "--lot", "-", "--format", "json"}, input);
  EXPECT_EQ(json.status, 1);
  EXPECT_NE(json.out.find(R"("rayon":"2.6","Réf. pièce":"A-1","Client":"Dupont, SA",)"
                          R"(" Plan ":"P\"12\"\r\nbis","ves_recommandes":)"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find(R"("rayon":"1.3","Réf. pièce":"A-2","Client":""," Plan ":"",)"),
            std::string::npos)
      << json.out;
}

// A row that cannot be entered still shows the texts it gave, so that the
// part can be found by its reference; the material has no column to show.
TEST(BatchRowsTest, AMalformedRowShowsWhatItGave) {
  const CommandRun run = RunWords({"calcul", "--lot", "-", "--format", "json"},
                                  "ref,epaisseur,ve,materiau\n"
                                  "P-7,3,25\n"
                                  "P-8,4,32,S235JR,de trop\n"
                                  "P-9,5,40,inox\n"
                                  "P-10,6,\"5\"0,S235JR\n");
  EXPECT_EQ(run.status, 1);
  std::istringstream lines(run.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  const std::string blank_results =
      R"("ves_recommandes":"","force":"","force_rouge":null,"bord_mini":"","delta_l":"",)"
      R"("profondeur":"","correction":"","deformation":"","deformation_rouge":null,)"
      R"("reduction":"",)";
  const auto row = [&](const std::string& thickness, const std::string& die,
                       const std::string& reference, const std::string& error) {
    return R"({"epaisseur":")" + thickness +
           R"(","angle":"","longueur":"","re":"","allongement":"","ve":")" + die +
           R"(","rayon":"","ref":")" + reference + "\"," + blank_results + R"("erreur":")" + error +
           "\"}";
  };
  EXPECT_EQ(got,
            (std::vector<std::string>{
                row("3", "25", "P-7", "ligne 2 : 3 champs au lieu de 4 (en-tête)"),
                row("4", "32", "P-8", "ligne 3 : 5 champs au lieu de 4 (en-tête)"),
                row("5", "40", "P-9", "ligne 4 : matériau inconnu « inox »"),
                row("6", "50", "P-10", "ligne 5 : texte après le guillemet fermant d'un champ"),
            }));
}

// A NUL byte in a field goes out as U+FFFD, in a copied column, in an input
// and in the error that quotes it.
TEST(BatchRowsTest, ANulByteIsWrittenAsTheReplacementCharacter) {
  constexpr char kInput[] = "ref,epaisseur\nA\0B,1\0\n";
  const std::string input(kInput, sizeof kInput - 1);
  const CommandRun csv = RunWords({"calcul", "--lot", "-"}, input);
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.out.find('\0'), std::string::npos);
  const auto rows = Records(csv.out);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1][kReference],
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(rows[1][kThickness], "1\xEF\xBF\xBD");
  EXPECT_EQ(rows[1].back(), "'1\xEF\xBF\xBD' n'est pas une valeur en virgule flottante correcte.");
  const CommandRun json = RunWords({"calcul", "--lot", "-", "--format", "json"}, input);
  EXPECT_NE(json.out.find(R"({"epaisseur":"1\ufffd",)"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find(R"("ref":"A\ufffdB",)"), std::string::npos) << json.out;
  EXPECT_EQ(json.out.find("u0000"), std::string::npos);
}

}  // namespace
}  // namespace cintrelle
