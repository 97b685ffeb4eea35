// "abaque --format csv" cell by cell against the window, and "materiaux".
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "cli/csv_reader.h"
#include "run_command_line.h"
#include "tests/support/recording_error_box.h"
#include "window/calculator_window.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::RecordingErrorBox;
using testing_support::Records;
using testing_support::RunWords;

// The chart's own labels are typed back into one window, cell after cell, and the texts it then
// shows must equal the cells, character for character.
TEST(ChartCommandTest, EveryCellIsWhatTheWindowShows) {
  const CommandRun run = RunWords({"abaque", "--materiau", "S355JR", "--angle", "120", "--longueur",
                                   "2500", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Records(run.out);
  // One header row of dies, 20 thicknesses, then the radius and flange rows: 1 + 20 + 2. The 21
  // columns are a label and 20 dies. Both are asserted because the loops below index without
  // checks.
  ASSERT_EQ(rows.size(), 23U);
  for (const auto& row : rows) ASSERT_EQ(row.size(), 21U);
  EXPECT_EQ(rows[0][0], "epaisseur");
  EXPECT_EQ(rows[21][0], "rayon");
  EXPECT_EQ(rows[22][0], "bord_mini");

  // The window, driven as a user would: the inputs typed, then for each cell
  // the thickness and the die.
  RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow w(application);
  StartUp(w);
  w.Show();
  // The command got the name S355JR, the window gets 355 and 20 as figures, so the comparison also
  // covers what the name stands for.
  w.yield_strength.UserEdit("355");
  w.elongation.UserEdit("20");
  w.bend_angle.UserEdit("120");
  w.bent_length.UserEdit("2500");
  for (std::size_t t = 1; t <= 20; ++t) {
    w.thickness.UserEdit(rows[t][0]);
    for (std::size_t d = 1; d <= 20; ++d) {
      w.chosen_die.UserEdit(rows[0][d]);
      EXPECT_EQ(rows[t][d], w.bending_force.Text()) << "e " << rows[t][0] << ", V " << rows[0][d];
      // Each die has a single radius cell and a single flange cell, compared again at each of the
      // 20 thicknesses: the window's two values must not change with the thickness.
      EXPECT_EQ(rows[21][d], w.inner_radius.Text());
      EXPECT_EQ(rows[22][d], w.minimum_flange.Text());
    }
  }
  // A label the window refused would leave its message here.
  EXPECT_TRUE(box.texts.empty());
  // The loop types whatever labels the chart has, so wrong axes would still agree with the window;
  // these fixed values pin their ends.
  EXPECT_EQ(rows[1][0], "0.6");
  EXPECT_EQ(rows[20][0], "50");
  EXPECT_EQ(rows[0][20], "500");
}

TEST(ChartCommandTest, AChartThatCannotBeWorkedOutIsWrittenEmptyWithItsError) {
  const CommandRun run = RunWords({"abaque", "--re", "abc", "--format", "csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "'abc' n'est pas une valeur en virgule flottante correcte.\n");
  const auto rows = Records(run.out);
  ASSERT_EQ(rows.size(), 23U);
  // Rows 1 to 22 take in the radius and flange rows too; only the labels in row 0 and column 0 are
  // left out.
  for (std::size_t t = 1; t <= 22; ++t) {
    for (std::size_t d = 1; d <= 20; ++d) EXPECT_EQ(rows[t][d], "");
  }
}

TEST(ChartCommandTest, WritesIntoTheOutputFile) {
  // The process id keeps test processes running at the same time from writing to the same file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("abaque_" + std::to_string(::getpid()) + ".csv");
  const CommandRun run = RunWords({"abaque", "--format", "csv", "-o", file.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  std::ostringstream written;
  {
    // Binary mode keeps the line endings as written, so that the comparison with the standard
    // output is byte for byte.
    std::ifstream in(file, std::ios::binary);
    written << in.rdbuf();
  }  // closed: Windows removes no open file
  EXPECT_EQ(written.str(), RunWords({"abaque", "--format", "csv"}).out);
  std::filesystem::remove(file);
}

TEST(ChartCommandTest, APdfNeedsAPainter) {
  const CommandRun run = RunWords({"abaque", "--format", "pdf"});
  // Status 2 comes with no output at all, whereas a chart that fails in calculation gives status 1
  // and still writes its table.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "projet_cintrelle : ce programme n'écrit pas l'abaque en PDF ; --format csv l'écrit en "
            "csv\n");
}

TEST(MaterialsCommandTest, EveryMaterialListedTypesItsFigures) {
  const CommandRun run = RunWords({"materiaux", "--format", "csv"});
  EXPECT_EQ(run.status, 0);
  const auto rows = Records(run.out);
  ASSERT_EQ(rows.size(), 1 + kMaterials.size());
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"designation", "norme", "re", "allongement", "rm_min",
                                      "rm_max", "valeurs_pour", "source", "non_confirme"}));
  const std::string text = RunWords({"materiaux"}).out;
  const std::string json = RunWords({"materiaux", "--format", "json"}).out;
  // Json has one object per line, so the line feeds count the materials.
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), static_cast<long>(kMaterials.size()));
  for (std::size_t m = 1; m < rows.size(); ++m) {
    EXPECT_NE(text.find(rows[m][0]), std::string::npos) << rows[m][0];
    EXPECT_NE(json.find("{\"designation\":\"" + rows[m][0] + "\""), std::string::npos);
    const CommandRun part = RunWords({"calcul", "--materiau", rows[m][0], "--format", "csv"});
    const auto values = Records(part.out);
    ASSERT_EQ(values.size(), 2U) << rows[m][0];
    // Columns 3 and 4 of calcul are re and allongement, which the list holds in columns 2 and 3.
    EXPECT_EQ(values[1][3], rows[m][2]) << rows[m][0];
    EXPECT_EQ(values[1][4], rows[m][3]) << rows[m][0];
  }
}

// A material whose Rm has no maximum (EN AW-6082 T6: 310 or more) gives an
// empty rm_max, in csv and in json, never 0.
TEST(MaterialsCommandTest, NoRmMaximumIsAnEmptyValue) {
  const auto rows = Records(RunWords({"materiaux", "--format", "csv"}).out);
  const std::string json = RunWords({"materiaux", "--format", "json"}).out;
  ASSERT_EQ(rows.size(), 1 + kMaterials.size());
  const auto row =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r[0] == "EN AW-6082 T6"; });
  // Asserted, since the end iterator must not be dereferenced below.
  ASSERT_NE(row, rows.end());
  EXPECT_EQ((*row)[4], "310");
  EXPECT_EQ((*row)[5], "");
  EXPECT_NE(json.find(R"({"designation":"EN AW-6082 T6",)"), std::string::npos);
  EXPECT_NE(json.find(R"("rm_min":"310","rm_max":"",)"), std::string::npos) << json;
  for (std::size_t m = 0; m < kMaterials.size(); ++m) {
    // Checked both ways: a tensile_max of 0 must give an empty cell, and another value a filled
    // one. Row m + 1 matches material m because the header is row 0 and the list keeps the table's
    // order.
    EXPECT_EQ(rows[m + 1][5].empty(), kMaterials[m].tensile_max == 0) << rows[m + 1][0];
  }
}

}  // namespace
}  // namespace cintrelle
