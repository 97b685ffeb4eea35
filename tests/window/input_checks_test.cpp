// The inputs no bend can have: each refused with its own message as it is
// read, in the order the recalculation reads them, and nothing written.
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

// Expected for dies 0 and -6. Die 1 is in the rows as the smallest whole number that has to pass.
const std::string kDie = "Le vé choisi doit être supérieur à 0 mm.";
// Minus zero is refused like zero, yet 1E-4000 has to pass: it is greater than zero, although a
// double would already have turned it into zero. Reading Re in a narrower type than the extended
// format would break that row.
const std::string kRe = "Re doit être supérieure à 0 N/mm².";
const std::string kThickness = "L'épaisseur doit être supérieure à 0 mm.";
// Zero is a legal radius with either sign, so the bound is strictly below zero. The row with
// -1E-4940 must still be refused, which fails if the reading loses tiny values and leaves -0.
const std::string kRadius = "Le rayon intérieur ne peut pas être négatif.";
// The range is open at 0 and closed at 180: 180 itself passes, 180.000000001 does not.
const std::string kAngle =
    "L'angle du pli doit être supérieur à 0 et inférieur ou égal à 180 degrés.";
const std::string kLength = "La longueur pliée doit être supérieure à 0 mm.";
const std::string kElongation = "A% ne peut pas être négatif.";
// Comes from the formulas and not from an input check: a thickness of 1E4932 is above zero and
// still fits the extended format, which ends near 1.19E4932, but the force needs its square.
const std::string kOverflow = "Débordement en virgule flottante.";

// One case, given as a difference from the start-up window: a field that is not typed keeps its
// start-up value, so an empty list with die 0 tests the die alone. Where two inputs are bad, the
// error is the one met first.
struct CheckRow {
  std::string name;
  std::vector<std::pair<testing_support::Box, std::string>> typed;  // field, text
  std::string die;                                                  // typed last: the run
  std::string error;                                                // empty: the run succeeds
};
// googletest finds this through the row's namespace, so it has to stay beside CheckRow. Without it
// a failing row is printed as raw bytes instead of its name.
void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

class InputChecks : public WindowTest, public testing::WithParamInterface<CheckRow> {};

TEST_P(InputChecks, RefuseWhatNoBendCanHave) {
  const CheckRow& row = GetParam();
  // The inputs go in before the die, because the die's edit is the run under test and must find
  // them in place. A die of the table would also replace a radius typed here.
  for (const auto& [field, text] : row.typed) (w.*field).UserEdit(text);
  w.chosen_die.UserEdit(row.die);
  if (row.error.empty()) {
    EXPECT_TRUE(Errors().empty());
    // The absence of an error box alone would also fit a run that stopped silently, so the figures
    // must count as current too.
    EXPECT_FALSE(w.bending_force.Stale());
  } else {
    // A typed length runs its own recalculation first: the die's is the last.
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), row.error);
    // All or nothing: the start-up figures stay, marked as not theirs.
    EXPECT_EQ(w.bending_force.Text(), "9");
    EXPECT_EQ(w.bend_deduction.Text(), "-1.9");
    // Holds for the rows with a bad thickness as well: the recommendation made for thickness 1 is
    // kept.
    EXPECT_EQ(w.recommended_dies.Text(), "6 - 8");
    EXPECT_TRUE(w.bending_force.Stale());
  }
}

// Die 9 is not in the table: the radius typed is the radius read.
INSTANTIATE_TEST_SUITE_P(
    Rows, InputChecks,
    testing::Values(
        CheckRow{"DieZero", {}, "0", kDie}, CheckRow{"DieNegative", {}, "-6", kDie},
        CheckRow{"DieOne", {}, "1", ""},
        CheckRow{"ReZero", {{&WindowFields::yield_strength, "0"}}, "9", kRe},
        CheckRow{"ReNegative", {{&WindowFields::yield_strength, "-235"}}, "9", kRe},
        CheckRow{"ReMinusZero", {{&WindowFields::yield_strength, "-0"}}, "9", kRe},
        CheckRow{"ReTiny", {{&WindowFields::yield_strength, "1E-4000"}}, "9", ""},
        CheckRow{"ThicknessMinusZero", {{&WindowFields::thickness, "-0"}}, "9", kThickness},
        CheckRow{"ThicknessNegative", {{&WindowFields::thickness, "-1"}}, "9", kThickness},
        CheckRow{"RadiusZero", {{&WindowFields::inner_radius, "0"}}, "9", ""},
        CheckRow{"RadiusMinusZero", {{&WindowFields::inner_radius, "-0"}}, "9", ""},
        CheckRow{"RadiusNegative", {{&WindowFields::inner_radius, "-1"}}, "9", kRadius},
        CheckRow{"RadiusNegativeTiny", {{&WindowFields::inner_radius, "-1E-4940"}}, "9", kRadius},
        CheckRow{"AngleZero", {{&WindowFields::bend_angle, "0"}}, "9", kAngle},
        CheckRow{"AngleNegative", {{&WindowFields::bend_angle, "-90"}}, "9", kAngle},
        CheckRow{"AngleHalfTurn", {{&WindowFields::bend_angle, "180"}}, "9", ""},
        CheckRow{"AngleJustBeyondAHalfTurn",
                 {{&WindowFields::bend_angle, "180.000000001"}},
                 "9",
                 kAngle},
        CheckRow{"AngleFullTurn", {{&WindowFields::bend_angle, "360"}}, "9", kAngle},
        CheckRow{"LengthZero", {{&WindowFields::bent_length, "0"}}, "9", kLength},
        CheckRow{"LengthNegative", {{&WindowFields::bent_length, "-1000"}}, "9", kLength},
        CheckRow{"ElongationNegative", {{&WindowFields::elongation, "-1"}}, "9", kElongation},
        CheckRow{"ElongationMinusZero", {{&WindowFields::elongation, "-0"}}, "9", ""},
        CheckRow{"ElongationZero", {{&WindowFields::elongation, "0"}}, "9", ""},
        // In reading order: the die, Re, e, Ri, α, the length; A% after the
        // formulas, whose own faults come first.
        CheckRow{"DieBeforeRe", {{&WindowFields::yield_strength, "-1"}}, "0", kDie},
        CheckRow{"ReBeforeThickness",
                 {{&WindowFields::yield_strength, "-1"}, {&WindowFields::thickness, "-1"}},
                 "9",
                 kRe},
        CheckRow{"ThicknessBeforeRadius",
                 {{&WindowFields::thickness, "0"}, {&WindowFields::inner_radius, "-1"}},
                 "9",
                 kThickness},
        CheckRow{"RadiusBeforeAngle",
                 {{&WindowFields::inner_radius, "-1"}, {&WindowFields::bend_angle, "0"}},
                 "9",
                 kRadius},
        CheckRow{"AngleBeforeLength",
                 {{&WindowFields::bend_angle, "0"}, {&WindowFields::bent_length, "0"}},
                 "9",
                 kAngle},
        CheckRow{"LengthBeforeElongation",
                 {{&WindowFields::bent_length, "0"}, {&WindowFields::elongation, "-1"}},
                 "9",
                 kLength},
        CheckRow{"FormulasBeforeElongation",
                 {{&WindowFields::thickness, "1E4932"}, {&WindowFields::elongation, "-1"}},
                 "9",
                 kOverflow},
        CheckRow{"UnreadableReBeforeThickness",
                 {{&WindowFields::yield_strength, "x"}, {&WindowFields::thickness, "0"}},
                 "9",
                 "'x' n'est pas une valeur en virgule flottante correcte."}),
    testing_support::RowName());

// The radius of the die is the exception to all or nothing. The length -5 is refused once by its
// own run with die 6, then die 16 writes its radius 2.6 before the length is read and refused
// again. The force stays at the 9 of die 6.
TEST_F(WindowTest, ATableDieWritesItsRadiusBeforeARefusedInput) {
  w.bent_length.UserEdit("-5");
  w.chosen_die.UserEdit("16");
  EXPECT_EQ(w.inner_radius.Text(), "2.6");
  EXPECT_EQ(Errors().back(), kLength);
  EXPECT_EQ(w.bending_force.Text(), "9");
}

}  // namespace
}  // namespace cintrelle
