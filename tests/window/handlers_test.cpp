// Start-up and the handlers of the user's actions, through the window model.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/die_table.h"
#include "calc/number_text.h"
#include "calc/thickness_steps.h"

#include "tests/support/box_names.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::DesignStateTest;
using testing_support::WindowTest;
using Strings = std::vector<std::string>;

std::string StepText(int position) { return FormatReal(ThicknessAt(position), NumberFormat()); }

int ThicknessPositionOf(const std::string& text) {
  for (int p = 1; p <= 20; ++p) {
    if (StepText(p) == text) return p;
  }
  return 0;
}

TEST_F(DesignStateTest, ApplyingTheDesignRunsNoHandler) {
  EXPECT_EQ(w.chosen_die.Text(), "8");
  EXPECT_EQ(w.bent_length.Text(), "1000");
  EXPECT_EQ(w.bending_force.Text(), "12");
  EXPECT_EQ(w.recommended_dies.Text(), "8 - 10");
  EXPECT_EQ(w.yield_strength.GetColor(), kBlue);
  EXPECT_EQ(w.chosen_die.GetColor(), kBlack);
  EXPECT_EQ(w.thickness_reduction.GetColor(), kPurple);
  EXPECT_EQ(w.thickness_spinner.Position(), 3);
  EXPECT_EQ(w.die_spinner.Position(), 1);
  EXPECT_TRUE(recalculations.empty());
}

TEST_F(DesignStateTest, StartUpRecalculatesOnceForDieSixBeforeTheWindowShows) {
  bool shown_during_recalculation = true;
  auto logged = w.chosen_die.OnChange;
  w.chosen_die.OnChange = [&] {
    shown_during_recalculation = w.Showing();
    logged();
  };
  StartUp(w);
  EXPECT_EQ(recalculations, Strings{"6"});
  EXPECT_FALSE(shown_during_recalculation);
  EXPECT_EQ(w.recommended_dies.Text(), "6 - 8");
  EXPECT_EQ(w.die_spinner.Position(), 1);  // 0 is held at the minimum
  EXPECT_EQ(w.thickness_spinner.Position(), 3);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DesignStateTest, AFailureAtStartUpEndsCreateAndIsShownBeforeTheWindow) {
  w.yield_strength.SetText("abc");
  StartUp(w);
  EXPECT_EQ(Errors(), Strings{"'abc' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(box.captions, Strings{"projet_cintrelle"});
  EXPECT_FALSE(w.Showing());
  EXPECT_EQ(w.chosen_die.Text(), "6");
  EXPECT_EQ(w.inner_radius.Text(), "1");
  EXPECT_EQ(w.recommended_dies.Text(), "8 - 10");  // Create ended before writing it
  EXPECT_EQ(w.bending_force.Text(), "12");
}

// The die recommendation for each thickness step, reached by one press on the
// thickness spinner from the step below (or above, for the first).
struct StepRow {
  int position;
  const char* thickness;
  const char* recommended;
  const char* die;
};
void PrintTo(const StepRow& row, std::ostream* out) {
  *out << "position " << row.position << ", e " << row.thickness;
}

class ThicknessSpinner : public WindowTest, public testing::WithParamInterface<StepRow> {};

TEST_P(ThicknessSpinner, RecommendsTheDiesOfTheStep) {
  const StepRow& row = GetParam();
  const bool from_below = row.position > 1;
  w.thickness.UserEdit(from_below ? StepText(row.position - 1) : "0.8");
  w.thickness_spinner.Press(from_below ? Arrow::kNext : Arrow::kPrevious);
  EXPECT_EQ(w.thickness_spinner.Position(), row.position);
  EXPECT_EQ(w.thickness.Text(), row.thickness);
  EXPECT_EQ(w.recommended_dies.Text(), row.recommended);
  EXPECT_EQ(w.chosen_die.Text(), row.die);
  EXPECT_EQ(w.die_spinner.Position(), DiePositionOf(std::stoi(row.die)));
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ThicknessSpinner,
    testing::Values(StepRow{1, "0.6", "6 - 8", "8"}, StepRow{2, "0.8", "6 - 8", "8"},
                    StepRow{3, "1", "6 - 8", "8"}, StepRow{4, "1.2", "8 - 10", "10"},
                    StepRow{5, "1.5", "10 - 12", "12"}, StepRow{6, "2", "12 - 16", "16"},
                    StepRow{7, "2.5", "16 - 20", "20"}, StepRow{8, "3", "20 - 25", "25"},
                    StepRow{9, "4", "32 - 40", "40"}, StepRow{10, "5", "40 - 50", "50"},
                    StepRow{11, "6", "50 - 63", "63"}, StepRow{12, "8", "63 - 80", "80"},
                    StepRow{13, "10", "80 - 100", "100"}, StepRow{14, "12", "100 - 125", "125"},
                    StepRow{15, "15", "160 - 200", "200"}, StepRow{16, "20", "200 - 250", "250"},
                    StepRow{17, "25", "250 - 320", "320"}, StepRow{18, "30", "320 - 400", "400"},
                    StepRow{19, "40", "400 - 500", "500"}, StepRow{20, "50", "500", "500"}),
    [](const testing::TestParamInfo<StepRow>& p) {
      return "Position" + std::to_string(p.param.position);
    });

using Handlers = WindowTest;

TEST_F(Handlers, AThicknessPressRecommendsThenRecalculatesOnceForTheWidestDie) {
  w.thickness_spinner.Press(Arrow::kNext);
  EXPECT_TRUE(recalculations.empty());  // the die is written without notice
  EXPECT_EQ(w.thickness.Text(), "1.2");
  EXPECT_EQ(w.recommended_dies.Text(), "8 - 10");
  EXPECT_EQ(w.chosen_die.Text(), "10");
  EXPECT_EQ(w.inner_radius.Text(), "1.6");
  EXPECT_EQ(w.bending_force.Text(), "8");
  // The die arrow follows the die the press wrote.
  EXPECT_EQ(w.die_spinner.Position(), 3);
  w.die_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.chosen_die.Text(), "12");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Handlers, FromFortyToFiftyTheResultsAreThoseOfFifty) {
  w.thickness.UserEdit("40");
  w.thickness_spinner.Press(Arrow::kPrevious);
  w.thickness_spinner.Press(Arrow::kNext);
  ASSERT_EQ(w.chosen_die.Text(), "500");
  ASSERT_EQ(w.bending_force.Text(), "188");
  w.thickness_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.thickness.Text(), "50");
  EXPECT_EQ(w.recommended_dies.Text(), "500");
  EXPECT_EQ(w.chosen_die.Text(), "500");
  EXPECT_EQ(w.bending_force.Text(), "293");
  EXPECT_EQ(w.bend_deduction.Text(), "-105.7");
  EXPECT_EQ(w.die_spinner.Position(), 20);
}

TEST_F(Handlers, AThicknessPressDoesNotReadTheDieShownBefore) {
  w.chosen_die.UserEdit("abc");
  box.texts.clear();
  w.thickness_spinner.Press(Arrow::kNext);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(w.thickness.Text(), "1.2");
  EXPECT_EQ(w.chosen_die.Text(), "10");
  EXPECT_EQ(w.recommended_dies.Text(), "8 - 10");
  EXPECT_EQ(w.bending_force.Text(), "8");
  EXPECT_EQ(w.die_spinner.Position(), 3);
}

TEST_F(Handlers, AThicknessPressWhoseRecalculationFailsShowsOneBoxAndStillLists) {
  w.yield_strength.UserEdit("abc");
  w.thickness_spinner.Press(Arrow::kNext);
  EXPECT_EQ(Errors(), Strings{"'abc' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(w.thickness.Text(), "1.2");
  EXPECT_EQ(w.recommended_dies.Text(), "8 - 10");
  EXPECT_EQ(w.chosen_die.Text(), "10");
  EXPECT_EQ(w.inner_radius.Text(), "1.6");  // the radius belongs to the die
  EXPECT_EQ(w.bending_force.Text(), "9");   // the results shown before stay
}

// Each arrow steps from the value its box shows; from the position it last
// gave when the text cannot be read.
struct ArrowRow {
  const char* name;
  testing_support::Box box;  // thickness or chosen_die
  const char* shown;
  Arrow button;
  const char* after;  // the box's text after the press
};
void PrintTo(const ArrowRow& row, std::ostream* out) { *out << row.name; }

class Arrows : public WindowTest, public testing::WithParamInterface<ArrowRow> {};

TEST_P(Arrows, StepFromTheValueShown) {
  const ArrowRow& row = GetParam();
  const bool thickness = row.box == &WindowFields::thickness;
  EditBox& edit = w.*row.box;
  edit.UserEdit(row.shown);
  Spinner& spinner = thickness ? w.thickness_spinner : w.die_spinner;
  const int before = spinner.Position();
  spinner.Press(row.button);
  EXPECT_EQ(edit.Text(), row.after);
  if (std::string(row.after) == row.shown) {
    EXPECT_EQ(spinner.Position(), before);
  } else {
    EXPECT_EQ(spinner.Position(),
              thickness ? ThicknessPositionOf(row.after) : DiePositionOf(std::stoi(row.after)));
  }
}

constexpr Arrow kNext = Arrow::kNext;
constexpr Arrow kPrev = Arrow::kPrevious;

INSTANTIATE_TEST_SUITE_P(
    Rows, Arrows,
    testing::Values(
        ArrowRow{"ThicknessTenNext", &WindowFields::thickness, "10", kNext, "12"},
        ArrowRow{"ThicknessStepAboveItsDoubleNext", &WindowFields::thickness, "0.8", kNext, "1"},
        ArrowRow{"ThicknessStepBelowItsDoublePrev", &WindowFields::thickness, "1.2", kPrev, "1"},
        ArrowRow{"ThicknessFirstStepPrev", &WindowFields::thickness, "0.6", kPrev, "0.6"},
        ArrowRow{"ThicknessTenPrev", &WindowFields::thickness, "10", kPrev, "8"},
        ArrowRow{"ThicknessBetweenStepsNext", &WindowFields::thickness, "0.7", kNext, "0.8"},
        ArrowRow{"ThicknessBetweenStepsPrev", &WindowFields::thickness, "0.7", kPrev, "0.6"},
        ArrowRow{"ThicknessAboveTheLastNext", &WindowFields::thickness, "60", kNext, "60"},
        ArrowRow{"ThicknessAboveTheLastPrev", &WindowFields::thickness, "60", kPrev, "50"},
        ArrowRow{"ThicknessBelowTheFirstPrev", &WindowFields::thickness, "0.5", kPrev, "0.5"},
        ArrowRow{"ThicknessNegativeNext", &WindowFields::thickness, "-3", kNext, "0.6"},
        ArrowRow{"ThicknessUnreadableStepsFromPosition", &WindowFields::thickness, "abc", kNext,
                 "1.2"},
        ArrowRow{"ThicknessWrongSeparatorStepsFromPosition", &WindowFields::thickness, "1,5", kPrev,
                 "0.8"},
        ArrowRow{"DieHundredNext", &WindowFields::chosen_die, "100", kNext, "125"},
        ArrowRow{"DieHundredPrev", &WindowFields::chosen_die, "100", kPrev, "80"},
        ArrowRow{"DieBetweenNext", &WindowFields::chosen_die, "9", kNext, "10"},
        ArrowRow{"DieBetweenPrev", &WindowFields::chosen_die, "9", kPrev, "8"},
        ArrowRow{"DieHexadecimalNext", &WindowFields::chosen_die, "$10", kNext, "20"},
        ArrowRow{"DieLastNext", &WindowFields::chosen_die, "500", kNext, "500"},
        ArrowRow{"DieFirstPrev", &WindowFields::chosen_die, "6", kPrev, "6"},
        ArrowRow{"DieUnreadableStepsFromPosition", &WindowFields::chosen_die, "abc", kNext, "8"},
        ArrowRow{"DieUnreadableAtTheFirstPosition", &WindowFields::chosen_die, "8.0", kPrev,
                 "8.0"}),
    testing_support::RowName());

TEST_F(Handlers, TheThicknessArrowReadsWithTheSeparatorOfTheMoment) {
  w.SetDecimalSeparator(",");
  w.thickness.UserEdit("0,8");
  w.thickness_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.thickness.Text(), "1");
  w.thickness_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.thickness.Text(), "1,2");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Handlers, AnArrowWithNothingToStepToDoesNothing) {
  w.thickness.UserEdit("60");
  w.chosen_die.UserEdit("500");
  recalculations.clear();
  box.texts.clear();
  w.yield_strength.UserEdit("abc");  // a recalculation would show a box
  w.thickness_spinner.Press(Arrow::kNext);
  w.die_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.thickness.Text(), "60");
  EXPECT_EQ(w.chosen_die.Text(), "500");
  EXPECT_EQ(w.thickness_spinner.Position(), 3);
  EXPECT_TRUE(recalculations.empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Handlers, AnUnreadableBoxStepsFromThePositionTheArrowLastGave) {
  w.die_spinner.Press(Arrow::kNext);  // 8, position 2
  w.chosen_die.UserEdit("abc");
  w.die_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.chosen_die.Text(), "10");
  w.thickness.UserEdit("x");
  w.thickness_spinner.SetPosition(20);
  w.thickness_spinner.Press(Arrow::kNext);  // nothing beyond the last position
  EXPECT_EQ(w.thickness.Text(), "x");
  w.thickness_spinner.Press(Arrow::kPrevious);
  EXPECT_EQ(w.thickness.Text(), "40");
}

TEST_F(Handlers, AnUnreadableDieStepsOntoTheLastPosition) {
  w.chosen_die.UserEdit("400");
  w.die_spinner.Press(Arrow::kNext);  // 500, position 20
  w.die_spinner.Press(Arrow::kPrevious);
  EXPECT_EQ(w.die_spinner.Position(), 19);
  w.chosen_die.UserEdit("4OO");
  w.die_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.chosen_die.Text(), "500");
  EXPECT_EQ(w.die_spinner.Position(), 20);
  w.chosen_die.UserEdit("5OO");
  w.die_spinner.Press(Arrow::kNext);  // nothing beyond
  EXPECT_EQ(w.chosen_die.Text(), "5OO");
  EXPECT_EQ(w.die_spinner.Position(), 20);
}

TEST_F(Handlers, TheDieArrowWritesTheDieOfTheTable) {
  w.chosen_die.UserEdit("123");
  w.die_spinner.Press(Arrow::kNext);
  EXPECT_EQ(w.chosen_die.Text(), "125");
  EXPECT_EQ(w.inner_radius.Text(), "20");
  EXPECT_EQ(w.die_spinner.Position(), 14);
  EXPECT_EQ(recalculations, (Strings{"123", "125"}));
}

TEST_F(Handlers, ALengthChangeRecalculatesOnceAndLeavesTheDieAndATypedRadius) {
  w.chosen_die.UserEdit("7");
  w.inner_radius.UserEdit("5");
  w.chosen_die.UserEdit("7");
  recalculations.clear();
  w.bent_length.UserEdit("2000");
  EXPECT_TRUE(recalculations.empty());  // nothing is written into the die box
  EXPECT_EQ(w.chosen_die.Text(), "7");
  EXPECT_EQ(w.inner_radius.Text(), "5");
  EXPECT_EQ(w.bending_force.Text(), "16");  // 235 × 0.25 × 2 / 7
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Handlers, ALengthChangeFollowsTheLengthForADieOfTheTable) {
  w.chosen_die.UserEdit("16");
  w.bent_length.UserEdit("2000");
  EXPECT_EQ(w.chosen_die.Text(), "16");
  EXPECT_EQ(w.inner_radius.Text(), "2.6");
  EXPECT_EQ(w.bending_force.Text(), "7");  // 2 × 3.671875 t, truncated
}

TEST_F(Handlers, ClearingTheLengthShowsOneBox) {
  w.bent_length.UserEdit("");
  EXPECT_EQ(Errors(), Strings{"'' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(w.chosen_die.Text(), "6");
}

TEST_F(Handlers, ALengthChangeWithANonIntegerDieShowsOneBoxAndChangesNothing) {
  w.chosen_die.UserEdit("8.5");
  box.texts.clear();
  w.bent_length.UserEdit("1500");
  EXPECT_EQ(Errors(), Strings{"'8.5' n'est pas une valeur entière correcte."});
  EXPECT_EQ(w.chosen_die.Text(), "8.5");
  EXPECT_EQ(w.inner_radius.Text(), "1");
  EXPECT_EQ(w.bending_force.Text(), "9");
}

TEST_F(Handlers, EnterRecalculatesForTheDieShown) {
  w.yield_strength.UserEdit("470");
  w.PressEnter();
  EXPECT_EQ(w.bending_force.Text(), "19");
  EXPECT_TRUE(recalculations.empty());
  w.yield_strength.UserEdit("4 70");
  w.PressEnter();
  EXPECT_EQ(Errors(), Strings{"'4 70' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(w.bending_force.Text(), "19");
}

TEST_F(Handlers, TypingInAnInputOrResultRunsNothing) {
  for (const testing_support::Box field :
       {&WindowFields::thickness, &WindowFields::bend_angle, &WindowFields::yield_strength,
        &WindowFields::elongation, &WindowFields::inner_radius, &WindowFields::bending_force,
        &WindowFields::recommended_dies, &WindowFields::thickness_reduction}) {
    (w.*field).UserEdit("xyz");
    EXPECT_EQ((w.*field).Text(), "xyz") << testing_support::NameOf(field);
  }
  EXPECT_TRUE(recalculations.empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace cintrelle
