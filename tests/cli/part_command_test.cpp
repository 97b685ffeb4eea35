// "calcul" against the window itself: for each case the command says what
// the window shows once the same texts are typed, the die last; a failing
// case says the error box's text. The batch says the same row for row.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "cli/csv_reader.h"
#include "cli/output_keys.h"
#include "run_command_line.h"
#include "tests/support/row_name.h"
#include "tests/support/typed_window.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

struct PartCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> options;  // key, text

  std::optional<std::string> Given(const std::string& key) const {
    std::optional<std::string> text;
    for (const auto& [k, v] : options) {
      if (k == key) text = v;
    }
    return text;
  }
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

const PartCase kCases[] = {
    {"StartUp", {}},
    {"ThicknessAndDie", {{"epaisseur", "3"}, {"ve", "25"}}},
    {"RedForceFromAMaterial",
     {{"materiau", "S355JR"}, {"epaisseur", "10"}, {"ve", "80"}, {"longueur", "3000"}}},
    {"ExplicitReWinsOverTheMaterial", {{"materiau", "s235jr"}, {"re", "500"}, {"epaisseur", "4"}}},
    {"MaterialElongationTurnsTheRateRed",
     {{"materiau", "EN AW-6082 T6"}, {"epaisseur", "2"}, {"ve", "16"}}},
    {"RadiusCountsForADieOutsideTheTable", {{"ve", "7"}, {"rayon", "2.5"}, {"epaisseur", "1.5"}}},
    {"TheTableSetsTheRadiusOfItsDie", {{"ve", "16"}, {"rayon", "99"}, {"epaisseur", "2"}}},
    {"WideAngle", {{"angle", "135"}, {"epaisseur", "2"}, {"ve", "16"}}},
    {"AngleBelowNinety", {{"angle", "45"}, {"epaisseur", "1.5"}, {"ve", "12"}}},
    {"BlanksAroundANumber", {{"epaisseur", " 2.5 "}, {"ve", " 20"}}},
    {"ExponentAndHexadecimalDie", {{"epaisseur", "2E0"}, {"ve", "$10"}}},
    {"UnreadableThickness", {{"epaisseur", "abc"}}},
    {"CommaIsNotTheSeparator", {{"epaisseur", "1,5"}}},
    {"DieMustBeWhole", {{"ve", "8.0"}}},
    {"EmptyLength", {{"longueur", ""}}},
    {"ZeroThickness", {{"epaisseur", "0"}}},
    {"ZeroThicknessAndDie", {{"epaisseur", "0"}, {"ve", "0"}, {"rayon", "0"}}},
    {"TooLargeYieldStrength", {{"re", "1E4932"}, {"epaisseur", "1E4000"}}},
    {"AngleOfOne", {{"angle", "1"}}},
};

testing_support::TypedWindow AsTheWindowShows(const PartCase& c) {
  std::array<std::optional<std::string>, cli::kInputCount> texts;
  for (std::size_t i = 0; i < cli::kInputCount; ++i)
    texts[i] = c.Given(std::string(cli::kInputNames[i]));
  const auto material = c.Given("materiau");
  return testing_support::TypeAsAUser(texts, material ? MaterialNamed(*material) : nullptr);
}

std::vector<std::string> Words(const PartCase& c) {
  std::vector<std::string> words = {"calcul", "--format", "csv"};
  for (const auto& [key, text] : c.options) {
    words.push_back("--" + key);
    words.push_back(text);
  }
  return words;
}

class PartCommandTest : public ::testing::TestWithParam<PartCase> {};

// What the command says on standard error when the die's table radius
// stands in the radius box instead of the --rayon given.
std::string RadiusNote(const PartCase& c, const testing_support::TypedWindow& shown) {
  constexpr std::size_t kDie = 5;
  constexpr std::size_t kRadius = 6;
  const std::optional<std::string> radius = c.Given("rayon");
  if (!radius || *radius == shown.values[kRadius]) return "";
  return "projet_cintrelle : le vé " + shown.values[kDie] + " est un vé de la table : son rayon " +
         shown.values[kRadius] + " est pris, --rayon « " + *radius + " » ne compte pas\n";
}

TEST_P(PartCommandTest, SaysWhatTheWindowShows) {
  const auto shown = AsTheWindowShows(GetParam());
  const CommandRun run = RunWords(Words(GetParam()));
  const std::string note = RadiusNote(GetParam(), shown);
  if (!shown.error.empty()) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, note + shown.error + "\n");
    EXPECT_EQ(run.out, "");
    return;
  }
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, note);
  const auto records = Records(run.out);
  ASSERT_EQ(records.size(), 2U);
  ASSERT_EQ(records[1].size(), cli::kOutputKeys.size());
  for (std::size_t k = 0; k < cli::kOutputKeys.size(); ++k) {
    const std::string key(cli::kOutputKeys[k].name);
    EXPECT_EQ(records[0][k], key);
    EXPECT_EQ(records[1][k], shown.values[k]) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PartCommandTest, ::testing::ValuesIn(kCases),
                         testing_support::RowName());

// A radius beside a die of the table does not count, as in the window, and
// the user is told so; the results and the status are those without it.
TEST(PartCommandTest, ARadiusBesideATableDieIsNoted) {
  for (const char* format : {"texte", "csv"}) {
    const CommandRun with = RunWords({"calcul", "--ve", "16", "--rayon", "5", "--format", format});
    const CommandRun without = RunWords({"calcul", "--ve", "16", "--format", format});
    EXPECT_EQ(with.status, 0);
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err,
              "projet_cintrelle : le vé 16 est un vé de la table : son rayon 2.6 est pris, "
              "--rayon « 5 » ne compte pas\n");
  }
  const CommandRun failing = RunWords({"calcul", "--ve", "16", "--rayon", "5", "--re", "x"});
  EXPECT_EQ(failing.status, 1);
  EXPECT_EQ(failing.err,
            "projet_cintrelle : le vé 16 est un vé de la table : son rayon 2.6 est pris, "
            "--rayon « 5 » ne compte pas\n"
            "'x' n'est pas une valeur en virgule flottante correcte.\n");
  EXPECT_EQ(RunWords({"calcul", "--ve", "16", "--rayon", "2.6"}).err, "");
  EXPECT_EQ(RunWords({"calcul", "--ve", "17", "--rayon", "5"}).err, "");
}

// Every case as a row of one batch, named in a column of its own, the rows
// in the order above and twice over, on two threads: each row says what the
// part alone says, its name copied after the inputs.
TEST(PartBatchTest, EachRowSaysWhatThePartAloneSays) {
  std::string header = "cas";
  std::vector<std::string> keys = {"epaisseur",   "angle", "longueur", "re",
                                   "allongement", "ve",    "rayon",    "materiau"};
  for (const std::string& key : keys) header += "," + key;
  std::string input = header + "\n";
  for (int round = 0; round < 2; ++round) {
    for (const PartCase& c : kCases) {
      std::string row = c.name;
      for (const std::string& key : keys) row += ",\"" + c.Given(key).value_or("") + "\"";
      input += row + "\n";
    }
  }
  const CommandRun run = RunWords({"calcul", "--lot", "-"}, input, 2);
  EXPECT_EQ(run.status, 1);
  const auto records = Records(run.out);
  ASSERT_EQ(records.size(), 1 + 2 * std::size(kCases));
  const auto column = [](std::size_t k) { return k < cli::kInputCount ? k : k + 1; };
  EXPECT_EQ(records[0][cli::kInputCount], "cas");
  for (std::size_t r = 1; r < records.size(); ++r) {
    const PartCase& c = kCases[(r - 1) % std::size(kCases)];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(records[r].size(), cli::kOutputKeys.size() + 1);
    EXPECT_EQ(records[r][cli::kInputCount], c.name);
    // In a batch an empty cell is an input not given: no row types an empty text.
    if (c.Given("longueur") == "") continue;
    const auto shown = AsTheWindowShows(c);
    for (std::size_t k = 0; k < cli::kOutputKeys.size(); ++k) {
      const cli::OutputKey& key = cli::kOutputKeys[k];
      const std::string name(key.name);
      EXPECT_EQ(records[0][column(k)], name);
      if (key.kind == cli::KeyKind::kError) {
        EXPECT_EQ(records[r][column(k)], shown.error);
      } else if (!shown.error.empty() &&
                 (key.kind == cli::KeyKind::kResult || key.kind == cli::KeyKind::kRed)) {
        EXPECT_EQ(records[r][column(k)], "") << name;
      } else {
        EXPECT_EQ(records[r][column(k)], shown.values[k]) << name;
      }
    }
  }
}

}  // namespace
}  // namespace cintrelle
