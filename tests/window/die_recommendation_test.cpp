// The die recommendation's window of suitable widths, for thicknesses between
// the steps: each one puts a die just inside or just outside one bound, so
// that moving that bound by a tenth of e in either direction changes the list.
#include "window/die_recommendation.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "calc/materials.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"
#include "window/application.h"
#include "window/fields.h"
#include "window/window_fields.h"

namespace cintrelle {
namespace {

struct WindowRow {
  std::string thickness;
  std::string recommended;
  std::string die;  // the widest one
};
void PrintTo(const WindowRow& row, std::ostream* out) { *out << "e = " << row.thickness; }

// Bare fields: no handler runs, only the recommendation writes.
class SuitableWidths : public testing::TestWithParam<WindowRow> {
 protected:
  testing_support::RecordingErrorBox box;
  Application app{box, "projet_cintrelle"};
  Form form{app};
  WindowFields fields{form};
};

TEST_P(SuitableWidths, ListTheDiesInsideTheBounds) {
  const WindowRow& row = GetParam();
  fields.thickness.SetText(row.thickness);
  RecommendDies(fields, NumberFormat());
  EXPECT_EQ(fields.recommended_dies.Text(), row.recommended);
  EXPECT_EQ(fields.chosen_die.Text(), row.die);
  EXPECT_TRUE(box.texts.empty());
}

// Each comment says which die sits how near which bound.
const WindowRow kBetweenSteps[] = {
    // 6 e to 8.4 e
    {"1.9", "12", "12"},       // 16 just above 15.96
    {"2.4", "16 - 20", "20"},  // 20 just below 20.16
    {"2.7", "20", "20"},       // 16 just below 16.2
    // 7.5 e to 12 e
    {"4.3", "40 - 50", "50"},  // 32 just below 32.25
    {"6.7", "63 - 80", "80"},  // 50 just below 50.25; 80 just below 80.4
    {"8.3", "63 - 80", "80"},  // 63 just above 62.25; 100 just above 99.6
    // 10 e to 13.5 e
    {"15.9", "160 - 200", "200"},  // 160 just above 159
    {"16.1", "200", "200"},        // 160 just below 161
    {"18", "200", "200"},          // 250 above 243
    {"18.4", "200", "200"},        // 250 just above 248.4
    {"18.6", "200 - 250", "250"},  // 250 just below 251.1
};

INSTANTIATE_TEST_SUITE_P(BetweenSteps, SuitableWidths, testing::ValuesIn(kBetweenSteps),
                         [](const testing::TestParamInfo<WindowRow>& p) {
                           std::string name = "e" + p.param.thickness;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

// Every recalculation lists the dies for the thickness it read, and leaves
// the chosen die as it is.
struct FollowRow {
  std::string name;
  std::function<void(CalculatorWindow&)> act;
  std::string recommended;
  std::string die;
};
void PrintTo(const FollowRow& row, std::ostream* out) { *out << row.name; }

class RecommendationFollowsTheThickness : public testing_support::WindowTest,
                                          public testing::WithParamInterface<FollowRow> {};

TEST_P(RecommendationFollowsTheThickness, OnEveryRecalculation) {
  GetParam().act(w);
  EXPECT_EQ(w.recommended_dies.Text(), GetParam().recommended);
  EXPECT_EQ(w.chosen_die.Text(), GetParam().die);
}

INSTANTIATE_TEST_SUITE_P(Actions, RecommendationFollowsTheThickness,
                         testing::Values(FollowRow{"Enter",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("2");
                                                     w.PressEnter();
                                                   },
                                                   "12 - 16", "6"},
                                         FollowRow{"EnterAfterAnArrow",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("50");
                                                     w.thickness_spinner.Press(Arrow::kPrevious);
                                                     w.thickness.UserEdit("2");
                                                     w.PressEnter();
                                                   },
                                                   "12 - 16", "500"},
                                         FollowRow{"NoDieSuits",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("200");
                                                     w.PressEnter();
                                                   },
                                                   "", "6"},
                                         FollowRow{"DieTyped",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("2");
                                                     w.chosen_die.UserEdit("80");
                                                   },
                                                   "12 - 16", "80"},
                                         FollowRow{"DieStepped",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("10");
                                                     w.die_spinner.Press(Arrow::kNext);
                                                   },
                                                   "80 - 100", "8"},
                                         FollowRow{"LengthTyped",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("1.2");
                                                     w.bent_length.UserEdit("500");
                                                   },
                                                   "8 - 10", "6"},
                                         FollowRow{"MaterialChosen",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("3");
                                                     w.ChooseMaterial(*MaterialNamed("S355JR"));
                                                   },
                                                   "20 - 25", "6"},
                                         FollowRow{"FailedRunWritesNone",
                                                   [](CalculatorWindow& w) {
                                                     w.thickness.UserEdit("2");
                                                     w.elongation.UserEdit("x");
                                                     w.PressEnter();
                                                   },
                                                   "6 - 8", "6"}),
                         testing_support::RowName());

TEST(RecommendedDiesText, ListsTheSuitableWidthsOrNothing) {
  EXPECT_EQ(RecommendedDiesText(1), "6 - 8");
  EXPECT_EQ(RecommendedDiesText(2), "12 - 16");
  EXPECT_EQ(RecommendedDiesText(50), "500");
  EXPECT_EQ(RecommendedDiesText(200), "");
}

}  // namespace
}  // namespace cintrelle
