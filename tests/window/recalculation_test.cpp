// The recalculation through the window model: what each run writes, and what
// a failing run leaves behind.
#include "window/recalculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/box_names.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;

// The texts of inner_radius and of the seven results, and the two warning
// colours the recalculation gave (shown unless the figures are stale).
struct Shown {
  // The order matters: Read and the rows fill these by position, and as they are all strings, two
  // swapped texts would still compile.
  std::string ri, force, flange, dl, p, cor, tdef, redux;
  // Purple by default, so a row that leaves the colours out expects no warning.
  Color force_color = kPurple, tdef_color = kPurple;
};

// Takes each box's own colour rather than the one on display, so that the colours of the last
// successful run can still be compared after a failed run has marked the figures stale.
Shown Read(const CalculatorWindow& w) {
  return {w.inner_radius.Text(),        w.bending_force.Text(),       w.minimum_flange.Text(),
          w.bend_deduction.Text(),      w.punch_depth.Text(),         w.angular_correction.Text(),
          w.deformation_rate.Text(),    w.thickness_reduction.Text(), w.bending_force.OwnColor(),
          w.deformation_rate.OwnColor()};
}

// Compares field by field with non-fatal checks, so one failing row reports each box that differs,
// by name, instead of stopping at the first.
void ExpectShown(const Shown& expected, const CalculatorWindow& w) {
  const Shown got = Read(w);
  EXPECT_EQ(got.ri, expected.ri) << "inner_radius";
  EXPECT_EQ(got.force, expected.force) << "bending_force";
  EXPECT_EQ(got.flange, expected.flange) << "minimum_flange";
  EXPECT_EQ(got.dl, expected.dl) << "bend_deduction";
  EXPECT_EQ(got.p, expected.p) << "punch_depth";
  EXPECT_EQ(got.cor, expected.cor) << "angular_correction";
  EXPECT_EQ(got.tdef, expected.tdef) << "deformation_rate";
  EXPECT_EQ(got.redux, expected.redux) << "thickness_reduction";
  EXPECT_EQ(got.force_color, expected.force_color) << "bending_force colour";
  EXPECT_EQ(got.tdef_color, expected.tdef_color) << "deformation_rate colour";
}

// Start-up figures, which the failing rows expect to find again. The force is 235 x 1 x 1 / (4 x
// 6) = 9.79, cut to 9. The rate is 100 / (2 x 1 + 1) = 33.3, shown as 33 and red because it is not
// below the A% of 33.
const Shown kStartUp{"1", "9", "4.2", "-1.9", "2.17", "-0.02", "33", "2.9", kPurple, kRed};

using StartUp = WindowTest;

// Nothing is typed here: the window must already hold a complete set of results when it opens, and
// getting them must raise no error box.
TEST_F(StartUp, ShowsTheResultsForDieSixOnTheDesignInputs) {
  EXPECT_EQ(w.thickness.Text(), "1");
  EXPECT_EQ(w.chosen_die.Text(), "6");
  EXPECT_EQ(w.recommended_dies.Text(), "6 - 8");
  ExpectShown(kStartUp, w);
  EXPECT_TRUE(Errors().empty());
}

// The twenty thickness steps, each with the die the recommendation picks for
// it and that die's radius, at 90°, 1000 mm and Re 235.
struct StepRow {
  const char* e;  // as the thickness spinner writes it
  const char* V;
  Shown shown;
};
void PrintTo(const StepRow& row, std::ostream* out) { *out << "e " << row.e << ", V " << row.V; }

class ThicknessSteps : public WindowTest, public testing::WithParamInterface<StepRow> {};

TEST_P(ThicknessSteps, ShowTheirResults) {
  const StepRow& row = GetParam();
  // The thickness has to be in place before the die is typed, since the results compared below are
  // those of the die's run. That run also fills in the radius of the die, which is why a row lists
  // it as a result.
  w.thickness.UserEdit(row.e);
  w.chosen_die.UserEdit(row.V);
  Shown expected = row.shown;
  // The limit can be tested on the shown text because the force is cut to whole tonnes, not
  // rounded: 49.99 shows 49 and stays purple, 50 shows 50 and is red. S leaves the colour purple,
  // so this line supplies it.
  expected.force_color = std::stoi(expected.force) >= 50 ? kRed : kPurple;
  ExpectShown(expected, w);
  EXPECT_TRUE(Errors().empty());
}

// The texts shown, on purple.
Shown S(const char* ri, const char* f, const char* b, const char* dl, const char* p,
        const char* cor, const char* tdef, const char* redux) {
  // Purple for the rate is right for each step: the highest rate among them shows 27, below the
  // start-up A% of 33. A step that reached 33 would need its red set separately.
  return {ri, f, b, dl, p, cor, tdef, redux, kPurple, kPurple};
}

// The first row can be followed by hand: with e 0.6, V 8 and Ri 1.3 the force is 235 x 0.36 / 32 =
// 2.64, shown as 2; the flange is 8 / √2 = 5.65, shown as 5.6; the rate is 100 / (2 x 1.3 / 0.6 +
// 1) = 18.75, shown as 18. Figures are cut, so a change to rounding would break many rows.
INSTANTIATE_TEST_SUITE_P(
    Steps, ThicknessSteps,
    testing::Values(
        StepRow{"0.6", "8", S("1.3", "2", "5.6", "-1.3", "3.21", "-0.04", "18", "12.3")},
        StepRow{"0.8", "8", S("1.3", "4", "5.6", "-1.6", "3.13", "-0.04", "23", "7.1")},
        StepRow{"1", "8", S("1.3", "7", "5.6", "-2", "3.04", "-0.04", "27", "4.7")},
        StepRow{"1.2", "10", S("1.6", "8", "7", "-2.4", "3.84", "-0.05", "27", "4.9")},
        StepRow{"1.5", "12", S("2", "11", "8.4", "-3", "4.55", "-0.06", "27", "4.9")},
        StepRow{"2", "16", S("2.6", "14", "11.3", "-4", "6.09", "-0.08", "27", "4.7")},
        StepRow{"2.5", "20", S("3.3", "18", "14.1", "-5", "7.59", "-0.1", "27", "4.8")},
        StepRow{"3", "25", S("4", "21", "17.6", "-6", "9.6", "-0.13", "27", "4.9")},
        StepRow{"4", "40", S("6.5", "23", "28.2", "-8.4", "15.65", "-0.21", "23", "7.1")},
        StepRow{"5", "50", S("8", "29", "35.3", "-10.4", "19.61", "-0.27", "23", "6.9")},
        StepRow{"6", "63", S("10", "33", "44.5", "-12.6", "24.87", "-0.35", "23", "7.5")},
        StepRow{"8", "80", S("13", "47", "56.5", "-16.8", "31.3", "-0.43", "23", "7.1")},
        StepRow{"10", "100", S("16", "58", "70.7", "-20.8", "39.23", "-0.55", "23", "6.9")},
        StepRow{"12", "125", S("20", "67", "88.4", "-25.2", "49.24", "-0.69", "23", "7.5")},
        StepRow{"15", "200", S("33", "66", "141.4", "-33.9", "80.11", "-1.15", "18", "12.6")},
        StepRow{"20", "250", S("41", "94", "176.8", "-44.4", "99.73", "-1.42", "19", "11")},
        StepRow{"25", "320", S("53", "114", "226.3", "-56", "127.69", "-1.83", "19", "11.8")},
        StepRow{"30", "400", S("65", "132", "282.8", "-67.4", "160.64", "-2.31", "18", "12.3")},
        StepRow{"40", "500", S("83", "188", "353.6", "-89.2", "199.05", "-2.84", "19", "11.3")},
        StepRow{"50", "500", S("83", "293", "353.6", "-105.7", "194.9", "-2.72", "23", "7.4")}),
    [](const testing::TestParamInfo<StepRow>& p) {
      // The thickness alone makes the name, so it must differ from row to row: googletest rejects
      // duplicate names. The die would not do, as 8 and 500 serve several steps.
      std::string name = std::string("e") + p.param.e;
      for (char& c : name) {
        // A test name may hold letters, digits and underscores but no point, so 0.6 gives e0_6.
        if (c == '.') c = '_';
      }
      return name;
    });

// One run of the recalculation after the user has typed some inputs and then
// the die: what it shows, and the error box it raises, if any. A failing run
// writes the radius of a die of the table and nothing else.
struct RunRow {
  // Becomes part of the test's name through RowName, so it must be unique among the rows and free
  // of blanks and punctuation.
  std::string name;
  std::vector<std::pair<testing_support::Box, std::string>> typed;  // field, text
  std::string die;
  Shown shown;
  std::string error;  // empty: no error box
};
void PrintTo(const RunRow& row, std::ostream* out) { *out << row.name; }

class Recalculation : public WindowTest, public testing::WithParamInterface<RunRow> {};

TEST_P(Recalculation, WritesEveryResultOrNone) {
  const RunRow& row = GetParam();
  for (const auto& [field, text] : row.typed) (w.*field).UserEdit(text);
  w.chosen_die.UserEdit(row.die);
  // Checked for failed runs too: their rows carry the start-up figures, with at most another
  // radius, so a single result written before the fault would show here.
  ExpectShown(row.shown, w);
  if (row.error.empty()) {
    EXPECT_TRUE(Errors().empty());
  } else {
    // Compares the whole list, so a second error box fails the test. This works because no row
    // here types a bent length, which would start a run of its own and add its own error.
    EXPECT_EQ(Errors(), std::vector<std::string>{row.error});
  }
  // What a failure leaves belongs to other inputs, and is marked so.
  EXPECT_EQ(w.bending_force.Stale(), !row.error.empty());
  // The first and the last of the results are both looked at, so that a mark set on part of them
  // is noticed.
  EXPECT_EQ(w.thickness_reduction.Stale(), !row.error.empty());
}

// Works on a copy, so the shared kStartUp is not changed. It describes a failed run with a die of
// the table: the radius is new, the rest is old.
Shown WithRadius(Shown s, std::string ri) {
  s.ri = std::move(ri);
  return s;
}

Shown With(Shown s, Color force_color, Color tdef_color) {
  s.force_color = force_color;
  s.tdef_color = tdef_color;
  return s;
}

// Shows that an accepted input can still fail: an angle of 1 degree passes the range check, then a
// formula divides by zero. The results must therefore all be computed before the first one is
// written.
const std::string kZeroDivide = "Division par zéro en virgule flottante.";
const std::string kNoDie = "Le vé choisi doit être supérieur à 0 mm.";
const std::string kNoAngle =
    "L'angle du pli doit être supérieur à 0 et inférieur ou égal à 180 degrés.";

// The die is chosen for its effect on the radius. Die 8 is in the table and writes 1.3, even when
// the run then fails; die 9 is not, so a typed radius survives; 06 reads as 6 but differs from the
// text already shown. At die 6 the force is Re / 24, so 1200 gives exactly 50 and 1199.99 gives
// 49.9996, shown as 49.
INSTANTIATE_TEST_SUITE_P(
    Runs, Recalculation,
    testing::Values(
        RunRow{"ZeroDieIsRefused", {}, "0", kStartUp, kNoDie},
        RunRow{"NegativeDieIsRefused", {}, "-6", kStartUp, kNoDie},
        RunRow{"FlatSheetNeverShowsMinusZero",
               {{&WindowFields::bend_angle, "180"}},
               "06",
               With(S("1", "9", "4.2", "0", "0", "-0.02", "33", "2.9"), kPurple, kRed),
               ""},
        RunRow{"DieNotInTheTableKeepsTheRadiusShown",
               {},
               "9",
               With(S("1", "6", "6.3", "-1.8", "3.67", "-0.05", "33", "2.9"), kPurple, kRed),
               ""},
        RunRow{"ForceOfExactlyFiftyTonnesIsRed",
               {{&WindowFields::yield_strength, "1200"}},
               "06",
               With(S("1", "50", "4.2", "-1.9", "2.17", "-0.02", "33", "2.9"), kRed, kRed),
               ""},
        RunRow{"ForceJustBelowFiftyTonnesIsPurple",
               {{&WindowFields::yield_strength, "1199.99"}},
               "06",
               With(S("1", "49", "4.2", "-1.9", "2.17", "-0.02", "33", "2.9"), kPurple, kRed),
               ""},
        RunRow{"RateEqualToElongationIsRed",
               {{&WindowFields::inner_radius, "0.5"}, {&WindowFields::elongation, "50"}},
               "9",
               With(S("0.5", "6", "6.3", "-1.6", "3.87", "-0.06", "50", "0.8"), kPurple, kRed),
               ""},
        RunRow{"RateBelowElongationIsPurple",
               {{&WindowFields::inner_radius, "0.5"}, {&WindowFields::elongation, "50.0001"}},
               "9",
               With(S("0.5", "6", "6.3", "-1.6", "3.87", "-0.06", "50", "0.8"), kPurple, kPurple),
               ""},
        RunRow{
            "EmptyDieWritesNothing", {}, "", kStartUp, "'' n'est pas une valeur entière correcte."},
        RunRow{"DecimalDieWritesNothing",
               {},
               "8.0",
               kStartUp,
               "'8.0' n'est pas une valeur entière correcte."},
        RunRow{"UnreadableReLeavesOnlyTheRadius",
               {{&WindowFields::yield_strength, "abc"}},
               "8",
               WithRadius(kStartUp, "1.3"),
               "'abc' n'est pas une valeur en virgule flottante correcte."},
        RunRow{"UnreadableAngleIsNamedWithItsBlanks",
               {{&WindowFields::bend_angle, " 90 °"}},
               "8",
               WithRadius(kStartUp, "1.3"),
               "' 90 °' n'est pas une valeur en virgule flottante correcte."},
        RunRow{"ZeroThicknessShowsNoResult",
               {{&WindowFields::thickness, "0"}},
               "8",
               WithRadius(kStartUp, "1.3"),
               "L'épaisseur doit être supérieure à 0 mm."},
        RunRow{"ZeroDieIsNamedBeforeZeroThickness",
               {{&WindowFields::thickness, "0"}},
               "0",
               kStartUp,
               kNoDie},
        RunRow{"ZeroAngleShowsNoResult",
               {{&WindowFields::bend_angle, "0"}},
               "8",
               WithRadius(kStartUp, "1.3"),
               kNoAngle},
        RunRow{"ZeroAngleOnStartUpInputs",
               {{&WindowFields::bend_angle, "0"}},
               "06",
               kStartUp,
               kNoAngle},
        RunRow{"OneDegreeFaultsInTheCorrection",
               {{&WindowFields::bend_angle, "1"}},
               "06",
               kStartUp,
               kZeroDivide},
        RunRow{"AngleBeyondAHalfTurnIsRefused",
               {{&WindowFields::bend_angle, "2E21"}},
               "8",
               WithRadius(kStartUp, "1.3"),
               kNoAngle},
        RunRow{"NegativeRadiusIsRefused",
               {{&WindowFields::inner_radius, "-0.5"}},
               "9",
               WithRadius(kStartUp, "-0.5"),
               "Le rayon intérieur ne peut pas être négatif."},
        RunRow{"UnreadableElongationShowsNoResult",
               {{&WindowFields::elongation, "abc"}},
               "8",
               WithRadius(kStartUp, "1.3"),
               "'abc' n'est pas une valeur en virgule flottante correcte."},
        RunRow{"HugeThicknessOverflowsInTheForce",
               {{&WindowFields::thickness, "1E4932"}},
               "06",
               kStartUp,
               "Débordement en virgule flottante."}),
    testing_support::RowName());

// The colour has to be set on each successful run, not only turned red: 1200 / 24 = 50 is red,
// then 235 / 24 = 9.79 must bring purple back. Typing 06 and then 6 changes the text of the box
// both times.
TEST_F(StartUp, AForceFallingBelowFiftyTonnesTurnsPurpleAgain) {
  w.yield_strength.UserEdit("1200");
  w.chosen_die.UserEdit("06");
  EXPECT_EQ(w.bending_force.GetColor(), kRed);
  w.yield_strength.UserEdit("235");
  w.chosen_die.UserEdit("6");
  EXPECT_EQ(w.bending_force.GetColor(), kPurple);
  EXPECT_EQ(w.bending_force.Text(), "9");
}

TEST_F(StartUp, AFailureLeavesEveryResultOfTheLastSuccessfulRun) {
  // Die 10, then an unreadable A% and die 6: the rate and the reduction of
  // die 10 stay with the other results of die 10, not a mix with die 6's.
  w.chosen_die.UserEdit("10");
  // A copy of the texts, taken while the figures of die 10 are current; the rate is 100 / (2 x 1.6
  // + 1) = 23.8.
  const Shown ten = Read(w);
  w.elongation.UserEdit("3O");
  w.chosen_die.UserEdit("6");
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"'3O' n'est pas une valeur en virgule flottante correcte."});
  // Only the radius follows die 6. Had the run written its results, the rate would show 33 and the
  // reduction 2.9.
  ExpectShown(WithRadius(ten, "1"), w);
  EXPECT_EQ(w.thickness_reduction.Text(), "6.9");
  EXPECT_EQ(w.deformation_rate.Text(), "23");
}

// The die is read as a whole number that may be hexadecimal: 0x10 is 16, whose radius is 2.6. The
// box must keep what the user typed and not be rewritten as 16.
TEST_F(StartUp, RecalculationNeverWritesTheDie) {
  w.chosen_die.UserEdit("0x10");
  EXPECT_EQ(w.chosen_die.Text(), "0x10");
  EXPECT_EQ(w.inner_radius.Text(), "2.6");
  // One entry, holding the typed text: writing the radius must not start a second run.
  EXPECT_EQ(recalculations, std::vector<std::string>{"0x10"});
}

}  // namespace
}  // namespace cintrelle
