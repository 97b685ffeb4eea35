// The bending chart against the window itself: every cell is what the window
// shows for that thickness and die.
#include "window/bending_chart.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/die_table.h"
#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;
using BendingChartTest = WindowTest;

// The window as a user would drive it: the thickness typed, then the die.
void ExpectCellsAsTheWindowShows(CalculatorWindow& w, const BendingChart& chart) {
  ASSERT_EQ(chart.cells.size(), 20U);
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    ASSERT_EQ(chart.cells[row].size(), 20U);
    w.thickness.UserEdit(chart.thicknesses[row]);
    for (std::size_t column = 0; column < chart.dies.size(); ++column) {
      w.chosen_die.UserEdit(chart.dies[column]);
      const ChartCell& cell = chart.cells[row][column];
      const std::string at = "e " + chart.thicknesses[row] + ", V " + chart.dies[column];
      EXPECT_EQ(cell.force, w.bending_force.Text()) << at;
      EXPECT_EQ(cell.red, w.bending_force.GetColor() == kRed) << at;
      EXPECT_EQ(chart.radii[column], w.inner_radius.Text()) << at;
      EXPECT_EQ(chart.flanges[column], w.minimum_flange.Text()) << at;
    }
  }
}

TEST_F(BendingChartTest, EveryCellIsWhatTheWindowShows) {
  w.yield_strength.UserEdit("355");
  w.bend_angle.UserEdit("120");
  w.bent_length.UserEdit("2500");
  const BendingChart chart = ComputeBendingChart(w, w.Format());
  EXPECT_EQ(chart.yield_strength, "355");
  EXPECT_EQ(chart.bent_length, "2500");
  EXPECT_TRUE(chart.FirstError().empty());
  ExpectCellsAsTheWindowShows(w, chart);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BendingChartTest, TheRecommendedDiesAreThoseTheThicknessArrowLists) {
  const BendingChart chart = ComputeBendingChart(w, w.Format());
  w.thickness.UserEdit("0.5");
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    w.thickness_spinner.Press(Arrow::kNext);
    ASSERT_EQ(w.thickness.Text(), chart.thicknesses[row]);
    std::string listed;
    for (std::size_t column = 0; column < chart.dies.size(); ++column) {
      if (!chart.cells[row][column].recommended) continue;
      listed += (listed.empty() ? "" : " - ") + chart.dies[column];
    }
    EXPECT_EQ(listed, w.recommended_dies.Text()) << "e " << chart.thicknesses[row];
  }
}

TEST_F(BendingChartTest, AnUnreadableTextLeavesEveryCellEmptyWithItsMessage) {
  w.yield_strength.UserEdit("abc");
  const BendingChart chart = ComputeBendingChart(w, w.Format());
  EXPECT_EQ(chart.FirstError(), "'abc' n'est pas une valeur en virgule flottante correcte.");
  for (const auto& row : chart.cells) {
    for (const ChartCell& cell : row) EXPECT_TRUE(cell.force.empty());
  }
  EXPECT_EQ(chart.radii.front(), "");
  // The window itself is left as it was.
  EXPECT_EQ(w.bending_force.Text(), "9");
}

TEST_F(BendingChartTest, TheWindowShowsTheFirstFailureAsItsOwnAndGivesNoChart) {
  w.yield_strength.UserEdit("2 35");
  EXPECT_FALSE(w.WorkOutChart().has_value());
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"'2 35' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(box.quoted, std::vector<std::string>{"2 35"});
  EXPECT_EQ(w.bending_force.Text(), "9");
  EXPECT_TRUE(recalculations.empty());

  w.yield_strength.UserEdit("235");
  const std::optional<BendingChart> chart = w.WorkOutChart();
  ASSERT_TRUE(chart.has_value());
  EXPECT_EQ(chart->cells[2][0].force, "9");
  EXPECT_EQ(Errors().size(), 1U);
}

TEST_F(BendingChartTest, TheErrorBoxShowsTheFirstFailingCellNotTheLast) {
  // The thin sheets reach A%, the thick ones overflow in the force before.
  w.yield_strength.UserEdit("1E4931");
  w.elongation.UserEdit("-1");
  const BendingChart chart = ComputeBendingChart(w, w.Format());
  EXPECT_EQ(chart.cells.front().front().error, "A% ne peut pas être négatif.");
  EXPECT_EQ(chart.cells.back().back().error, "Débordement en virgule flottante.");
  EXPECT_EQ(chart.FirstError(), "A% ne peut pas être négatif.");
  box.texts.clear();
  EXPECT_FALSE(w.WorkOutChart().has_value());
  EXPECT_EQ(Errors(), std::vector<std::string>{"A% ne peut pas être négatif."});
}

TEST_F(BendingChartTest, WritesWithTheWindowsSeparator) {
  w.SetDecimalSeparator(",");
  const BendingChart chart = ComputeBendingChart(w, w.Format());
  EXPECT_EQ(chart.thicknesses.front(), "0,6");
  EXPECT_EQ(chart.radii[1], "1,3");
  EXPECT_EQ(chart.flanges[0], "4,2");
}

}  // namespace
}  // namespace cintrelle
