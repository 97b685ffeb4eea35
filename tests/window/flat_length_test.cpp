// Le développé against figures worked by hand, and its messages.
#include "window/flat_length.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "calc/bend_formulas.h"
#include "calc/errors.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;
using Texts = std::vector<std::string>;

class FlatLengthTest : public WindowTest {
 protected:
  // The window's die, thickness and radius as typed, without Enter.
  void Window(const std::string& thickness, const std::string& die, const std::string& radius) {
    w.thickness.SetTextSilently(thickness);
    w.chosen_die.SetTextSilently(die);
    w.inner_radius.SetTextSilently(radius);
  }
  FlatLength Work(const Texts& dimensions, const Texts& angles) {
    return WorkOutFlatLength(w, dimensions, angles, w.Format());
  }
  std::string Failure(const Texts& dimensions, const Texts& angles) {
    try {
      Work(dimensions, angles);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "no failure";
  }
};

TEST_F(FlatLengthTest, TheWorkedExample) {
  Window("2", "16", "99");  // a die of the table: its own radius, 2.6
  const FlatLength part = Work({"50", "100", "50"}, {"90", "90"});
  EXPECT_EQ(part.radius, 2.6L);
  EXPECT_EQ(part.deduction_texts, (Texts{"-4", "-4"}));
  // By hand: D = 2 (2.6 + 2) / tan 45° − (2.6 + k) π / 2, k = 0.016 × 16 + 0.22 × 2.
  const long double k = 0.016L * 16 + 0.22L * 2;
  const long double d = 2 * (2.6L + 2) - (2.6L + k) * 3.14159265358979323846L / 2;
  EXPECT_NEAR(static_cast<double>(part.deductions[0]), static_cast<double>(-d), 1e-12);
  EXPECT_EQ(part.total, ((50 + part.deductions[0]) + 100 + part.deductions[1]) + 50);
  EXPECT_EQ(part.total_text, "191.9");
  // Each flange less the setbacks beside it: 4.6 for each square bend.
  const long double s = BendDeductionAndSetback(16, 2.0L, 2.6L, 90).setback.value();
  EXPECT_NEAR(static_cast<double>(s), 4.6, 1e-15);
  EXPECT_EQ(part.setbacks, (std::vector<long double>{s, s}));
  EXPECT_EQ(part.straights, (std::vector<long double>{50 - s, (100 - s) - s, 50 - s}));
  // The window's own ΔL, for the same die and angle, shows the same.
  w.chosen_die.UserEdit("16");
  EXPECT_EQ(w.bend_deduction.Text(), "-4");
  EXPECT_EQ(w.inner_radius.Text(), "2.6");
}

TEST_F(FlatLengthTest, EachBendTakesTheWindowsOwnDeduction) {
  Window("3", "9", "1.5");  // not in the table: the radius box counts
  const FlatLength part = Work({"40", "25.5", "30", "12"}, {"45", "180", "135.5"});
  ASSERT_EQ(part.deductions.size(), 3U);
  const char* const angles[] = {"45", "180", "135.5"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(part.deductions[i],
              -static_cast<long double>(BendDeduction(9, 3.0L, 1.5L, Real(std::stold(angles[i])))))
        << angles[i];
    // As the window shows it.
    w.bend_angle.SetTextSilently(angles[i]);
    w.chosen_die.UserEdit(i % 2 == 0 ? "09" : "9");
    EXPECT_EQ(part.deduction_texts[i], w.bend_deduction.Text()) << angles[i];
  }
  // A flat "bend" adds nothing; an acute one takes 2 (Ri + e) instead of the
  // tangent: 2 × 4.5 − (1.5 + 0.804) π (90 − 22.5) / 90 = 3.5713...
  EXPECT_EQ(part.deduction_texts[1], "0");
  EXPECT_EQ(part.deduction_texts[0], "-3.5");
  EXPECT_NEAR(static_cast<double>(part.deductions[0]), -3.57133, 1e-5);
}

TEST_F(FlatLengthTest, WritesNothingIntoTheWindow) {
  Window("2", "16", "1");
  Work({"50", "50"}, {"90"});
  EXPECT_EQ(w.inner_radius.Text(), "1");
  EXPECT_EQ(w.bending_force.Text(), "9");
}

TEST_F(FlatLengthTest, WithTheWindowsSeparator) {
  w.SetDecimalSeparator(",");
  Window("1,5", "12", "");
  const FlatLength part = Work({"20,5", "30"}, {"90"});
  EXPECT_EQ(part.radius, 2.0L);
  EXPECT_EQ(part.deduction_texts[0].find('.'), std::string::npos);
  EXPECT_NE(part.total_text.find(','), std::string::npos);
}

// A flange that ends exactly where its bend starts leaves what rounding
// makes of it, within c × 10⁻⁹ either side, and counts as 0; any shorter is
// refused. An acute bend takes Ri + e = 4.6 of each flange.
TEST_F(FlatLengthTest, AFlangeHoldsItsBendsToWithinABillionth) {
  Window("2", "16", "");
  const long double s = BendDeductionAndSetback(16, 2.0L, 2.6L, 45).setback.value();
  EXPECT_EQ(s, 2.6L + 2);
  // 4.6 less 3 × 10⁻⁹: within 4.6 × 10⁻⁹.
  const FlatLength within = Work({"4.599999997", "50"}, {"45"});
  EXPECT_EQ(within.straights, (std::vector<long double>{0, 50 - s}));
  EXPECT_GT(within.total, 0);
  // 10⁻⁸ short is beyond it, whichever flange.
  EXPECT_EQ(Failure({"4.59999999", "50"}, {"45"}), "La cote 1 est plus courte que ses plis");
  EXPECT_EQ(Failure({"50", "4.59999999"}, {"45"}), "La cote 2 est plus courte que ses plis");
  // Square bends: tan 45° is not exactly 1, so 4.6 takes a rounding either way.
  const FlatLength square = Work({"4.6", "9.2", "4.6"}, {"90", "90"});
  for (const long double straight : square.straights) {
    EXPECT_GE(straight, 0);
    EXPECT_LT(straight, 1E-15L);
  }
  EXPECT_EQ(square.total_text, "10.3");  // the two arcs alone
}

// Whatever the flanges and bends, a part that passes is longer than 0, and
// so is what stands straight of each of its flanges.
TEST_F(FlatLengthTest, NoPartThatPassesHasALengthOfZeroOrLess) {
  std::size_t refused = 0;
  std::size_t passed = 0;
  for (const char* thickness : {"0.5", "2", "12"}) {
    for (const char* die : {"6", "16", "160"}) {
      Window(thickness, die, "");
      for (const char* c : {"0.5", "1", "4.6", "9", "20", "80"}) {
        for (const char* a : {"1", "30", "89.9", "90", "120", "179", "180"}) {
          for (const char* b : {"0.5", "5", "300"}) {
            try {
              const FlatLength part = Work({b, c, b}, {a, a});
              ++passed;
              EXPECT_GT(part.total, 0) << thickness << " " << die << " " << c << " " << a;
              for (const long double straight : part.straights) EXPECT_GE(straight, 0);
            } catch (const FlangeTooShort&) {
              ++refused;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(passed, 100U);
  EXPECT_GT(refused, 100U);
}

struct FailureRow {
  std::string name;
  std::string thickness, die, radius;
  Texts dimensions, angles;
  std::string message;
};
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class FlatLengthFailures : public FlatLengthTest, public testing::WithParamInterface<FailureRow> {};

TEST_P(FlatLengthFailures, SayWhyOnce) {
  const FailureRow& row = GetParam();
  Window(row.thickness, row.die, row.radius);
  EXPECT_EQ(Failure(row.dimensions, row.angles), row.message);
}

const std::string kAngle1 =
    "L'angle du pli 1 doit être supérieur à 0 et inférieur ou égal à 180 degrés";

INSTANTIATE_TEST_SUITE_P(
    Rows, FlatLengthFailures,
    testing::Values(
        FailureRow{
            "OneFlange", "2", "16", "", {"50"}, {}, "Un développé demande au moins deux cotes"},
        FailureRow{"DieFirst",
                   "0",
                   "0",
                   "-1",
                   {"0", "0"},
                   {"0"},
                   "Le vé choisi doit être supérieur à 0 mm"},
        FailureRow{"ThicknessBeforeRadius",
                   "-0",
                   "9",
                   "-1",
                   {"0", "0"},
                   {"0"},
                   "L'épaisseur doit être supérieure à 0 mm"},
        FailureRow{"RadiusBeforeDimensions",
                   "2",
                   "9",
                   "-1",
                   {"0", "0"},
                   {"0"},
                   "Le rayon intérieur ne peut pas être négatif"},
        FailureRow{"TableRadiusIgnoresTheBox", "2", "16", "-1", {"50", "50"}, {"0"}, kAngle1},
        FailureRow{"UnreadableDie",
                   "2",
                   "16.0",
                   "",
                   {"50", "50"},
                   {"90"},
                   "'16.0' n'est pas une valeur entière correcte"},
        FailureRow{"SecondDimensionZero",
                   "2",
                   "16",
                   "",
                   {"50", "0", "x"},
                   {"x", "x"},
                   "La cote 2 doit être supérieure à 0 mm"},
        FailureRow{"DimensionsBeforeAngles",
                   "2",
                   "16",
                   "",
                   {"50", "1,5"},
                   {"0"},
                   "'1,5' n'est pas une valeur en virgule flottante correcte"},
        FailureRow{"AngleBeyondAHalfTurn", "2", "16", "", {"50", "50"}, {"180.5"}, kAngle1},
        FailureRow{"ThirdAngleNegative",
                   "2",
                   "16",
                   "",
                   {"1", "1", "1", "1"},
                   {"90", "90", "-0"},
                   "L'angle du pli 3 doit être supérieur à 0 et inférieur ou égal à 180 degrés"},
        FailureRow{"SumOverflows",
                   "2",
                   "16",
                   "",
                   {"1E4932", "1E4932"},
                   {"90"},
                   "Débordement en virgule flottante"},
        // A square bend takes Ri + e of each flange beside it: 2 on the
        // window at start-up (e 1, V 6, Ri 1), 4.6 on e 2, V 16.
        FailureRow{"FlangeShorterThanItsBend",
                   "1",
                   "6",
                   "",
                   {"0.5", "0.5"},
                   {"90"},
                   "La cote 1 est plus courte que ses plis"},
        FailureRow{"MiddleFlangeShorterThanItsTwoBends",
                   "2",
                   "16",
                   "",
                   {"50", "9", "50"},
                   {"90", "90"},
                   "La cote 2 est plus courte que ses plis"},
        FailureRow{"TheFirstShortFlangeIsNamed",
                   "2",
                   "16",
                   "",
                   {"50", "50", "1", "1"},
                   {"90", "90", "90"},
                   "La cote 3 est plus courte que ses plis"},
        FailureRow{"AnAcuteBendTakesRadiusAndThickness",
                   "2",
                   "16",
                   "",
                   {"50", "4.5"},
                   {"30"},
                   "La cote 2 est plus courte que ses plis"},
        // Every ΔL before the flanges: the second bend's overflows, though
        // the first flange cannot hold the first bend (1E310 / 11459).
        FailureRow{"ABendsFaultBeforeAShortFlange",
                   "1",
                   "9",
                   "1E310",
                   {"1", "1E311", "1E311"},
                   {"179.99", "90"},
                   "Débordement en virgule flottante"},
        // The flanges before the sum.
        FailureRow{"AShortFlangeBeforeTheSumOverflows",
                   "2",
                   "16",
                   "",
                   {"1E4932", "1E4932", "1"},
                   {"90", "90"},
                   "La cote 3 est plus courte que ses plis"}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle
