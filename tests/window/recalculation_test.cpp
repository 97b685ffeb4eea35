// The recalculation through the window model: what each run writes, and what
// a failing run leaves behind.
#include "window/recalculation.h"

#include <gtest/gtest.h>

#include <optional>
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
// colours the recalculation gave (shown unless the figures are stale). A row
// names the texts it expects; a text it leaves out is not compared, so that
// a result added later changes no row.
struct Shown {
  // An omitted text is nullopt and is skipped by ExpectText. That differs from an empty string,
  // which is compared and demands an empty box.
  std::optional<std::string> ri{}, force{}, flange{}, dl{}, p{}, cor{}, tdef{}, redux{};
  // Colours have no "not compared" state: a row that leaves one out expects purple, so a red one
  // has to be written out, or set by the test as ThicknessSteps does for the force.
  Color force_color = kPurple, tdef_color = kPurple;
};

// Fills every text, so a Shown made here can serve as the actual side of a comparison or, as in
// the die 10 test below, as the expected side of a later one. The colours come from OwnColor(),
// the colour the recalculation gave, so that they can be compared after a failing run too, when
// the results are stale.
Shown Read(const CalculatorWindow& w) {
  return {.ri = w.inner_radius.Text(),
          .force = w.bending_force.Text(),
          .flange = w.minimum_flange.Text(),
          .dl = w.bend_deduction.Text(),
          .p = w.punch_depth.Text(),
          .cor = w.angular_correction.Text(),
          .tdef = w.deformation_rate.Text(),
          .redux = w.thickness_reduction.Text(),
          .force_color = w.bending_force.OwnColor(),
          .tdef_color = w.deformation_rate.OwnColor()};
}

// `box` only labels the failure, since eight comparisons share this one line.
void ExpectText(const std::optional<std::string>& expected, const std::optional<std::string>& got,
                const char* box) {
  if (expected) {
    // value() would throw on nullopt, but `got` comes from Read, which sets each text.
    EXPECT_EQ(got.value(), *expected) << box;
  }
}

// Compares the texts the row names and, in every case, both colours. It does not look at staleness
// or at the error boxes; tests that care about those check them on their own.
void ExpectShown(const Shown& expected, const CalculatorWindow& w) {
  const Shown got = Read(w);
  ExpectText(expected.ri, got.ri, "inner_radius");
  ExpectText(expected.force, got.force, "bending_force");
  ExpectText(expected.flange, got.flange, "minimum_flange");
  ExpectText(expected.dl, got.dl, "bend_deduction");
  ExpectText(expected.p, got.p, "punch_depth");
  ExpectText(expected.cor, got.cor, "angular_correction");
  ExpectText(expected.tdef, got.tdef, "deformation_rate");
  ExpectText(expected.redux, got.redux, "thickness_reduction");
  EXPECT_EQ(got.force_color, expected.force_color) << "bending_force colour";
  EXPECT_EQ(got.tdef_color, expected.tdef_color) << "deformation_rate colour";
}

// Thickness 1 on die 6. It serves twice: as the result of a good run, and as what a failing run
// must leave untouched. The rate fits e / (2 Ri + e) cut to a whole percentage: 1 / (2 × 1 + 1)
// gives 33, which is red here, while the force keeps the default purple.
const Shown kStartUp{.ri = "1",
                     .force = "9",
                     .flange = "4.2",
                     .dl = "-1.9",
                     .p = "2.17",
                     .cor = "-0.02",
                     .tdef = "33",
                     .redux = "2.9",
                     .tdef_color = kRed};

using StartUp = WindowTest;

// Nothing is typed: the results must already be there when the fixture hands over the window, with
// no error box raised on the way. The other tests rely on this state as their starting point.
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
  // Also the source of the test's name, so two rows with the same thickness would clash.
  const char* e;  // as the thickness spinner writes it
  const char* V;
  Shown shown;
};
void PrintTo(const StepRow& row, std::ostream* out) { *out << "e " << row.e << ", V " << row.V; }

class ThicknessSteps : public WindowTest, public testing::WithParamInterface<StepRow> {};

// The thickness is typed first and the die last, so that the run the die's edit starts finds both
// inputs in place. The other inputs stay as the window opened with them.
TEST_P(ThicknessSteps, ShowTheirResults) {
  const StepRow& row = GetParam();
  w.thickness.UserEdit(row.e);
  w.chosen_die.UserEdit(row.V);
  Shown expected = row.shown;
  // The rows leave the force's colour out and it is worked out here: 50 tonnes or more is red, so
  // 47 at 8 mm is purple and 58 at 10 mm is red. The rate's colour stays at the default, purple:
  // the highest rate in the table is 27, below the 33 that is red at start-up.
  expected.force_color = std::stoi(expected.force.value()) >= 50 ? kRed : kPurple;
  ExpectShown(expected, w);
  EXPECT_TRUE(Errors().empty());
}

// Rows that share a die show which results follow the die alone. Thicknesses 0.6, 0.8 and 1 on die
// 8 all give radius 1.3 and flange 5.6, and 40 and 50 on die 500 both give 83 and 353.6, while
// force, deduction and punch depth change with the thickness. The rates are cut, not rounded: 2 /
// (2 × 2.6 + 2) is 27.8 % and shows 27.
INSTANTIATE_TEST_SUITE_P(Steps, ThicknessSteps,
                         testing::Values(StepRow{"0.6", "8",
                                                 Shown{.ri = "1.3",
                                                       .force = "2",
                                                       .flange = "5.6",
                                                       .dl = "-1.3",
                                                       .p = "3.21",
                                                       .cor = "-0.04",
                                                       .tdef = "18",
                                                       .redux = "12.3"}},
                                         StepRow{"0.8", "8",
                                                 Shown{.ri = "1.3",
                                                       .force = "4",
                                                       .flange = "5.6",
                                                       .dl = "-1.6",
                                                       .p = "3.13",
                                                       .cor = "-0.04",
                                                       .tdef = "23",
                                                       .redux = "7.1"}},
                                         StepRow{"1", "8",
                                                 Shown{.ri = "1.3",
                                                       .force = "7",
                                                       .flange = "5.6",
                                                       .dl = "-2",
                                                       .p = "3.04",
                                                       .cor = "-0.04",
                                                       .tdef = "27",
                                                       .redux = "4.7"}},
                                         StepRow{"1.2", "10",
                                                 Shown{.ri = "1.6",
                                                       .force = "8",
                                                       .flange = "7",
                                                       .dl = "-2.4",
                                                       .p = "3.84",
                                                       .cor = "-0.05",
                                                       .tdef = "27",
                                                       .redux = "4.9"}},
                                         StepRow{"1.5", "12",
                                                 Shown{.ri = "2",
                                                       .force = "11",
                                                       .flange = "8.4",
                                                       .dl = "-3",
                                                       .p = "4.55",
                                                       .cor = "-0.06",
                                                       .tdef = "27",
                                                       .redux = "4.9"}},
                                         StepRow{"2", "16",
                                                 Shown{.ri = "2.6",
                                                       .force = "14",
                                                       .flange = "11.3",
                                                       .dl = "-4",
                                                       .p = "6.09",
                                                       .cor = "-0.08",
                                                       .tdef = "27",
                                                       .redux = "4.7"}},
                                         StepRow{"2.5", "20",
                                                 Shown{.ri = "3.3",
                                                       .force = "18",
                                                       .flange = "14.1",
                                                       .dl = "-5",
                                                       .p = "7.59",
                                                       .cor = "-0.1",
                                                       .tdef = "27",
                                                       .redux = "4.8"}},
                                         StepRow{"3", "25",
                                                 Shown{.ri = "4",
                                                       .force = "21",
                                                       .flange = "17.6",
                                                       .dl = "-6",
                                                       .p = "9.6",
                                                       .cor = "-0.13",
                                                       .tdef = "27",
                                                       .redux = "4.9"}},
                                         StepRow{"4", "40",
                                                 Shown{.ri = "6.5",
                                                       .force = "23",
                                                       .flange = "28.2",
                                                       .dl = "-8.4",
                                                       .p = "15.65",
                                                       .cor = "-0.21",
                                                       .tdef = "23",
                                                       .redux = "7.1"}},
                                         StepRow{"5", "50",
                                                 Shown{.ri = "8",
                                                       .force = "29",
                                                       .flange = "35.3",
                                                       .dl = "-10.4",
                                                       .p = "19.61",
                                                       .cor = "-0.27",
                                                       .tdef = "23",
                                                       .redux = "6.9"}},
                                         StepRow{"6", "63",
                                                 Shown{.ri = "10",
                                                       .force = "33",
                                                       .flange = "44.5",
                                                       .dl = "-12.6",
                                                       .p = "24.87",
                                                       .cor = "-0.35",
                                                       .tdef = "23",
                                                       .redux = "7.5"}},
                                         StepRow{"8", "80",
                                                 Shown{.ri = "13",
                                                       .force = "47",
                                                       .flange = "56.5",
                                                       .dl = "-16.8",
                                                       .p = "31.3",
                                                       .cor = "-0.43",
                                                       .tdef = "23",
                                                       .redux = "7.1"}},
                                         StepRow{"10", "100",
                                                 Shown{.ri = "16",
                                                       .force = "58",
                                                       .flange = "70.7",
                                                       .dl = "-20.8",
                                                       .p = "39.23",
                                                       .cor = "-0.55",
                                                       .tdef = "23",
                                                       .redux = "6.9"}},
                                         StepRow{"12", "125",
                                                 Shown{.ri = "20",
                                                       .force = "67",
                                                       .flange = "88.4",
                                                       .dl = "-25.2",
                                                       .p = "49.24",
                                                       .cor = "-0.69",
                                                       .tdef = "23",
                                                       .redux = "7.5"}},
                                         StepRow{"15", "200",
                                                 Shown{.ri = "33",
                                                       .force = "66",
                                                       .flange = "141.4",
                                                       .dl = "-33.9",
                                                       .p = "80.11",
                                                       .cor = "-1.15",
                                                       .tdef = "18",
                                                       .redux = "12.6"}},
                                         StepRow{"20", "250",
                                                 Shown{.ri = "41",
                                                       .force = "94",
                                                       .flange = "176.8",
                                                       .dl = "-44.4",
                                                       .p = "99.73",
                                                       .cor = "-1.42",
                                                       .tdef = "19",
                                                       .redux = "11"}},
                                         StepRow{"25", "320",
                                                 Shown{.ri = "53",
                                                       .force = "114",
                                                       .flange = "226.3",
                                                       .dl = "-56",
                                                       .p = "127.69",
                                                       .cor = "-1.83",
                                                       .tdef = "19",
                                                       .redux = "11.8"}},
                                         StepRow{"30", "400",
                                                 Shown{.ri = "65",
                                                       .force = "132",
                                                       .flange = "282.8",
                                                       .dl = "-67.4",
                                                       .p = "160.64",
                                                       .cor = "-2.31",
                                                       .tdef = "18",
                                                       .redux = "12.3"}},
                                         StepRow{"40", "500",
                                                 Shown{.ri = "83",
                                                       .force = "188",
                                                       .flange = "353.6",
                                                       .dl = "-89.2",
                                                       .p = "199.05",
                                                       .cor = "-2.84",
                                                       .tdef = "19",
                                                       .redux = "11.3"}},
                                         StepRow{"50", "500",
                                                 Shown{.ri = "83",
                                                       .force = "293",
                                                       .flange = "353.6",
                                                       .dl = "-105.7",
                                                       .p = "194.9",
                                                       .cor = "-2.72",
                                                       .tdef = "23",
                                                       .redux = "7.4"}}),
                         [](const testing::TestParamInfo<StepRow>& p) {
                           // GoogleTest takes only letters, digits and underscores in a
                           // parameter's name, and each name must be unique. The point is
                           // therefore replaced, and "0.6" becomes "e0_6".
                           std::string name = std::string("e") + p.param.e;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

// One run of the recalculation after the user has typed some inputs and then
// the die: what it shows, and the error box it raises, if any. A failing run
// writes the radius of a die of the table and nothing else.
struct RunRow {
  std::string name;
  // Pointers to members of the window, applied with .* and typed in the order given. A radius
  // typed here survives only if the die is not in the table, since a table die writes its own
  // radius over it; that is why the rows that set inner_radius use die 9.
  std::vector<std::pair<testing_support::Box, std::string>> typed;  // field, text
  // Typed last, since this edit starts the run. Rows that want die 6 mostly write "06": a text
  // other than the "6" already in the box, but the same number.
  std::string die;
  // For a failing row, this is what the earlier run left: kStartUp, with another radius where the
  // die or the user gave one.
  Shown shown;
  std::string error;  // empty: no error box
};
void PrintTo(const RunRow& row, std::ostream* out) { *out << row.name; }

class Recalculation : public WindowTest, public testing::WithParamInterface<RunRow> {};

// Each row ends in one of two ways: every result written, no error box and fresh figures, or one
// error box and the earlier results kept and marked stale. Checking texts, boxes and staleness
// together catches a run that fails halfway after writing some of its results.
TEST_P(Recalculation, WritesEveryResultOrNone) {
  const RunRow& row = GetParam();
  // The boxes are edited as a user would edit them, not set silently, so whatever an edit triggers
  // in the window happens here too.
  for (const auto& [field, text] : row.typed) (w.*field).UserEdit(text);
  w.chosen_die.UserEdit(row.die);
  ExpectShown(row.shown, w);
  if (row.error.empty()) {
    EXPECT_TRUE(Errors().empty());
  } else {
    // Compares the whole list, so a second error box fails the test just as a wrong text does.
    EXPECT_EQ(Errors(), std::vector<std::string>{row.error});
  }
  // What a failure leaves belongs to other inputs, and is marked so.
  EXPECT_EQ(w.bending_force.Stale(), !row.error.empty());
  // Reduction is checked as well as force, so that marking only some of the results would show.
  // After a good run neither may be stale.
  EXPECT_EQ(w.thickness_reduction.Stale(), !row.error.empty());
}

// Takes the Shown by value, so the constant it is given stays as it was. It describes a run that
// failed after the die's radius was written: new radius, old results, old colours.
Shown WithRadius(Shown s, std::string ri) {
  s.ri = std::move(ri);
  return s;
}

// The texts of `base` but those `changes` names, in the colours `changes`
// gives.
Shown Changed(const Shown& base, Shown changes) {
  // Only the texts are filled in from `base`. The colours stay as `changes` has them, so
  // Changed(kHalfRadiusOnDieNine, {}) expects a purple rate although the base is red, and the rows
  // based on kStartUp repeat .tdef_color = kRed. A text added to Shown must be added to this list
  // too, or the rows built here would leave it uncompared without a word.
  for (const auto text : {&Shown::ri, &Shown::force, &Shown::flange, &Shown::dl, &Shown::p,
                          &Shown::cor, &Shown::tdef, &Shown::redux}) {
    // Tests whether the text was given, not whether it is empty: "" counts as a change and is
    // kept.
    if (!(changes.*text)) changes.*text = base.*text;
  }
  return changes;
}

// Radius 0.5 on die 9, at A% 50: the rate reaches the elongation.
const Shown kHalfRadiusOnDieNine{.ri = "0.5",
                                 .force = "6",
                                 .flange = "6.3",
                                 .dl = "-1.6",
                                 .p = "3.87",
                                 .cor = "-0.06",
                                 .tdef = "50",
                                 .redux = "0.8",
                                 .tdef_color = kRed};

// Raised by an angle of 1 degree, which passes the range check and then fails in the calculation.
// An angle of 0 never gets that far and has kNoAngle instead.
const std::string kZeroDivide = "Division par zéro en virgule flottante.";
// Covers zero and negative dies alike. A die text that is no integer, such as "" or "8.0", has a
// message of its own that quotes it.
const std::string kNoDie = "Le vé choisi doit être supérieur à 0 mm.";
// The bounds are uneven: 0 is refused, while 180, a flat sheet, is accepted and gives a deduction
// and a punch depth of "0".
const std::string kNoAngle =
    "L'angle du pli doit être supérieur à 0 et inférieur ou égal à 180 degrés.";

// The rows fix the order of the checks. The die comes first: with die 0 and thickness 0, the die
// is named. A table die's radius is written next, so later failures on die 8 leave 1.3. Limits are
// tested from both sides: Re 1200 gives 50 tonnes in red, and 1199.99 gives 49.99…, cut to 49 and
// purple. With radius 0.5 the rate is 1 / (2 × 0.5 + 1), 50 %: red at A% 50, purple at 50.0001.
// Thickness 1E4932 can still be read as a number, and fails only by overflow.
INSTANTIATE_TEST_SUITE_P(
    Runs, Recalculation,
    testing::Values(
        RunRow{"ZeroDieIsRefused", {}, "0", kStartUp, kNoDie},
        RunRow{"NegativeDieIsRefused", {}, "-6", kStartUp, kNoDie},
        RunRow{"FlatSheetNeverShowsMinusZero",
               {{&WindowFields::bend_angle, "180"}},
               "06",
               Changed(kStartUp, {.dl = "0", .p = "0", .tdef_color = kRed}),
               ""},
        RunRow{"DieNotInTheTableKeepsTheRadiusShown",
               {},
               "9",
               Shown{.ri = "1",
                     .force = "6",
                     .flange = "6.3",
                     .dl = "-1.8",
                     .p = "3.67",
                     .cor = "-0.05",
                     .tdef = "33",
                     .redux = "2.9",
                     .tdef_color = kRed},
               ""},
        RunRow{"ForceOfExactlyFiftyTonnesIsRed",
               {{&WindowFields::yield_strength, "1200"}},
               "06",
               Changed(kStartUp, {.force = "50", .force_color = kRed, .tdef_color = kRed}),
               ""},
        RunRow{"ForceJustBelowFiftyTonnesIsPurple",
               {{&WindowFields::yield_strength, "1199.99"}},
               "06",
               Changed(kStartUp, {.force = "49", .tdef_color = kRed}),
               ""},
        RunRow{"RateEqualToElongationIsRed",
               {{&WindowFields::inner_radius, "0.5"}, {&WindowFields::elongation, "50"}},
               "9",
               kHalfRadiusOnDieNine,
               ""},
        RunRow{"RateBelowElongationIsPurple",
               {{&WindowFields::inner_radius, "0.5"}, {&WindowFields::elongation, "50.0001"}},
               "9",
               Changed(kHalfRadiusOnDieNine, {}),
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

// The colour has to be set on every run, in both directions. Code that only ever turned the force
// red would pass the rows above, each of which starts from a fresh window, and fail here.
TEST_F(StartUp, AForceFallingBelowFiftyTonnesTurnsPurpleAgain) {
  w.yield_strength.UserEdit("1200");
  // "06" and then "6" below: two different texts for one die, so each edit changes the box while
  // only Re changes the result.
  w.chosen_die.UserEdit("06");
  // GetColor() is the colour on screen. It can be compared with the warning colours here because
  // both runs succeed and the figures are not stale.
  EXPECT_EQ(w.bending_force.GetColor(), kRed);
  w.yield_strength.UserEdit("235");
  w.chosen_die.UserEdit("6");
  EXPECT_EQ(w.bending_force.GetColor(), kPurple);
  // The force is proportional to Re: 50 × 235 / 1200 is 9.79, cut to 9, the start-up figure again.
  EXPECT_EQ(w.bending_force.Text(), "9");
}

TEST_F(StartUp, AFailureLeavesEveryResultOfTheLastSuccessfulRun) {
  // Die 10, then an unreadable A% and die 6: the rate and the reduction of
  // die 10 stay with the other results of die 10, not a mix with die 6's.
  w.chosen_die.UserEdit("10");
  // Taken from the window rather than written out, so the comparison after the failure covers all
  // the texts and both colours of die 10 without repeating its figures.
  const Shown ten = Read(w);
  // The second character is a capital O, not a zero, so the text cannot be read as a number.
  w.elongation.UserEdit("3O");
  w.chosen_die.UserEdit("6");
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"'3O' n'est pas une valeur en virgule flottante correcte."});
  // The radius is the one exception to "nothing changes": die 6 is in the table, so its radius 1
  // is written before the run fails on A%.
  ExpectShown(WithRadius(ten, "1"), w);
  // Fixed figures this time, since `ten` was itself read from the window. Die 6 would give a
  // reduction of 2.9 and a rate of 33, so 6.9 and 23 can only belong to die 10.
  EXPECT_EQ(w.thickness_reduction.Text(), "6.9");
  EXPECT_EQ(w.deformation_rate.Text(), "23");
}

TEST_F(StartUp, RecalculationNeverWritesTheDie) {
  // "0x10" is hexadecimal for 16 and is accepted as a whole number. A run that wrote the die back
  // would put another text in the box, such as "16".
  w.chosen_die.UserEdit("0x10");
  EXPECT_EQ(w.chosen_die.Text(), "0x10");
  // 2.6 is the table's radius for die 16, which shows that the text was read as 16 and not as 0 or
  // 10.
  EXPECT_EQ(w.inner_radius.Text(), "2.6");
  // One edit gives one run, recorded with the die as typed. Writing the radius and the results
  // into their boxes must not start a second one.
  EXPECT_EQ(recalculations, std::vector<std::string>{"0x10"});
}

}  // namespace
}  // namespace cintrelle
