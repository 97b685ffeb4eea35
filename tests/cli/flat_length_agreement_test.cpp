// The développé said alike, to the character, by the window model, the
// command line and the batch, on parts drawn at random (a fixed seed): the
// window started and typed by hand (the die last, as calcul's oracle does)
// then the model's rule; "developpe" with the same options; and one batch
// of every part, on two threads, whose rows carry their number along.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "cli/csv_field.h"
#include "run_command_line.h"
#include "tests/support/recording_error_box.h"
#include "window/application.h"
#include "window/calculator_window.h"
#include "window/flat_length.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

struct RandomPart {
  std::optional<std::string> thickness, die, radius;
  std::string dimensions, angles;  // lists, one angle fewer than dimensions
};

std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  if (list.empty()) return items;
  for (std::size_t begin = 0;;) {
    const std::size_t comma = list.find(',', begin);
    items.push_back(list.substr(begin, comma - begin));
    if (comma == std::string::npos) return items;
    begin = comma + 1;
  }
}

class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // Portable: the engine's output is the same everywhere, its distributions are not.
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  template <std::size_t N>
  std::string OneOf(const char* const (&texts)[N]) {
    return texts[Below(N)];
  }

  // A part of one angle fewer than dimensions: an empty list item alone
  // would make an empty list, which the command refuses as a misuse.
  RandomPart Part() {
    for (;;) {
      RandomPart part = AnyPart();
      if (Items(part.dimensions).size() == Items(part.angles).size() + 1) return part;
    }
  }

 private:
  RandomPart AnyPart() {
    static constexpr const char* kThicknesses[] = {"0.8", "1", "1.5", "2", "3",  "6",  "10",
                                                   "20",  "0", "-1",  "x", " 2", "2E0"};
    static constexpr const char* kDies[] = {"6",  "8",  "9",   "12", "16",   "25", "50",
                                            "80", "17", "$10", "0",  "16.0", "250"};
    static constexpr const char* kRadii[] = {"1", "1.5", "0", "-1", "2.6", "y", "0.5"};
    static constexpr const char* kDimensions[] = {"50", "100", "12.5", "0.1", "1E4932",
                                                  "0",  "-5",  "",     " 30", "3000"};
    static constexpr const char* kAngles[] = {"90",  "45", "135", "180", "1",    "179.9", "0",
                                              "200", "",   "x",   "60",  " 120", "90.5"};
    RandomPart part;
    if (Below(4) != 0) part.thickness = OneOf(kThicknesses);
    if (Below(4) != 0) part.die = OneOf(kDies);
    if (Below(3) == 0) part.radius = OneOf(kRadii);
    const std::size_t flanges = 1 + Below(8);
    for (std::size_t i = 0; i < flanges; ++i) {
      // Mostly numbers that work, so that most parts reach the sum.
      if (i != 0) part.dimensions += ',';
      part.dimensions += Below(8) == 0 ? OneOf(kDimensions) : std::to_string(1 + Below(400));
      if (i + 1 == flanges) break;
      if (i != 0) part.angles += ',';
      part.angles += Below(6) == 0 ? OneOf(kAngles) : std::to_string(1 + Below(180));
    }
    return part;
  }

  std::mt19937 engine_;
};

// The csv row the window's own model gives: the boxes as typed, the rule's
// texts, or the error box's text.
std::vector<std::string> AsTheWindowSays(const RandomPart& part) {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow w(application);
  StartUp(w);
  w.Show();
  if (part.thickness) w.thickness.UserEdit(*part.thickness);
  if (part.radius) w.inner_radius.UserEdit(*part.radius);
  w.chosen_die.UserEdit(part.die.value_or(w.chosen_die.Text()));
  // The window wrote a table die's radius into its box.
  std::vector<std::string> row = {w.thickness.Text(),
                                  w.chosen_die.Text(),
                                  w.inner_radius.Text(),
                                  "",
                                  part.dimensions,
                                  part.angles,
                                  "",
                                  "",
                                  ""};
  try {
    const FlatLength flat =
        WorkOutFlatLength(w, Items(part.dimensions), Items(part.angles), w.Format());
    for (const std::string& text : flat.deduction_texts) {
      row[6] += (row[6].empty() ? "" : ",") + text;
    }
    row[7] = flat.total_text;
  } catch (const Exception& e) {
    row[8] = ErrorBoxText(e.Message());
  }
  return row;
}

std::vector<std::string> Options(const RandomPart& part, const char* format) {
  std::vector<std::string> words = {"developpe", "--format", format};
  const auto add = [&](const char* name, const std::optional<std::string>& text) {
    if (text) words.insert(words.end(), {name, *text});
  };
  add("--epaisseur", part.thickness);
  add("--ve", part.die);
  add("--rayon", part.radius);
  words.insert(words.end(), {"--cotes", part.dimensions});
  if (!part.angles.empty()) words.insert(words.end(), {"--angles", part.angles});
  return words;
}

std::string Cell(const std::optional<std::string>& text) {
  std::string cell;
  cli::AppendCsvField(cell, text.value_or(""));
  return cell;
}

TEST(FlatLengthAgreementTest, WindowCommandLineAndBatchSayTheSame) {
  Draw draw(20240519);
  std::vector<RandomPart> parts;
  for (int i = 0; i < 300; ++i) parts.push_back(draw.Part());

  std::string batch = "ve,n,rayon,cotes,epaisseur,angles\n";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const RandomPart& p = parts[i];
    batch += Cell(p.die) + ',' + std::to_string(i) + ',' + Cell(p.radius) + ',' +
             Cell(p.dimensions) + ',' + Cell(p.thickness) + ',' + Cell(p.angles) + '\n';
  }
  const CommandRun csv_batch = RunWords({"developpe", "--lot", "-"}, batch, 2);
  const CommandRun json_batch = RunWords({"developpe", "--lot", "-", "--format", "json"}, batch, 2);
  EXPECT_EQ(csv_batch.err, "");
  const auto rows = Records(csv_batch.out);
  ASSERT_EQ(rows.size(), parts.size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"epaisseur", "ve", "rayon", "materiau", "cotes",
                                               "angles", "n", "deltal", "developpe", "erreur"}));
  std::size_t worked = 0;
  std::size_t json_begin = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE("part " + std::to_string(i));
    const std::vector<std::string> expected = AsTheWindowSays(parts[i]);
    const bool failed = !expected[8].empty();
    worked += failed ? 0 : 1;

    const CommandRun csv = RunWords(Options(parts[i], "csv"));
    EXPECT_EQ(csv.status, failed ? 1 : 0);
    if (failed) {
      EXPECT_EQ(csv.out, "");
      EXPECT_TRUE(csv.err.ends_with(expected[8] + "\n")) << csv.err;
    } else {
      const auto records = Records(csv.out);
      ASSERT_EQ(records.size(), 2U);
      EXPECT_EQ(records[1], expected);
    }

    // The batch's row: the same, its number after the inputs.
    std::vector<std::string> row = rows[i + 1];
    ASSERT_EQ(row.size(), 10U);
    EXPECT_EQ(row[6], std::to_string(i));
    row.erase(row.begin() + 6);
    EXPECT_EQ(row, expected);

    // The command's json line is the batch's, less the copied column.
    const std::size_t json_end = json_batch.out.find('\n', json_begin);
    ASSERT_NE(json_end, std::string::npos);
    std::string line = json_batch.out.substr(json_begin, json_end + 1 - json_begin);
    json_begin = json_end + 1;
    const std::string copied = "\"n\":\"" + std::to_string(i) + "\",";
    ASSERT_NE(line.find(copied), std::string::npos) << line;
    line.erase(line.find(copied), copied.size());
    if (!failed) {
      EXPECT_EQ(RunWords(Options(parts[i], "json")).out, line);
    }
  }
  EXPECT_EQ(json_begin, json_batch.out.size());
  EXPECT_EQ(csv_batch.status, worked == parts.size() ? 0 : 1);
  // Enough of both to mean something.
  EXPECT_GT(worked, parts.size() / 5);
  EXPECT_LT(worked, parts.size() * 4 / 5);
}

}  // namespace
}  // namespace cintrelle
