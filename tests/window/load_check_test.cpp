/*
 * Pins how the load check judges a bend against a shop's press, die and punch. The tests write the
 * boxes of the fixture's window, pass it to WorkOutLoadCheck with the shop of TestShop and a set
 * of inputs, then compare the texts, states, sentences and notes that come back, or the message of
 * the Exception thrown. Two parameterised suites hold the states and the refusals, while
 * LoadCheckTest covers the wording, where Rm comes from and which dies are picked. The
 * expectations rest on the rows of TestShop and on their order, so changing a row there can break
 * tests far from it.
 */
#include "window/load_check.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace cintrelle {
namespace {

// A shop: two presses, dies of 16 (two of them: the first is the one of V16),
// 12 and 25, a punch, and a material of its own without an upper bound.
Shop TestShop() {
  Shop shop;
  // Name, capacity in t, working length in mm, margin in %. The 20 % puts the PPE 100's margin
  // between 80 t and 100 t; Petite leaves its margin empty, so 27.1 t on its 50 t is simply kOk.
  shop.Rows(ShopTable::kPresses) = {{"PPE 100", "100", "3100", "20"}, {"Petite", "50", "2000", ""}};
  // Name, V, angle, admissible load in t/m. V12 stands after both dies of 16 so that a result
  // sorted by V differs from the order of the rows.
  shop.Rows(ShopTable::kDies) = {{"V16 88°", "16", "88", "60"},
                                 {"V16 30°", "16", "30", "40"},
                                 {"V12", "12", "88", "50"},
                                 {"V25 sans charge", "25", "88", ""},
                                 {"V10", "10", "88", "100"}};
  // Lame has a load but no angle: under 30 t/m its check stays kUnknown, since the angle cannot be
  // judged, yet 36.6 t/m is enough to make it kExceeded.
  shop.Rows(ShopTable::kPunches) = {{"P88", "0.8", "88", "100"}, {"Lame", "0.2", "", "30"}};
  // The 300 is the lower bound of Rm and the empty text after it the missing upper bound, so Rm
  // falls back to 300.
  shop.Rows(ShopTable::kShopMaterials) = {{"Alu maison", "200", "300", "", "8", ""}};
  return shop;
}

// Filled by position in the table below. The texts, and likewise the five states, share one type,
// so two swapped values still compile and show up only as a failing case.
struct CheckRow {
  // Becomes part of the test's name, so it must be unique in the table and keep to letters and
  // digits.
  std::string name;
  std::string thickness, die, length, angle, re;
  LoadCheckInputs inputs;
  // The larger of the force on Rm and the window's own force on Re is held, and the load is that
  // force per metre: 81.4 t over 3 m gives 27.1. Figures are cut to one decimal, not rounded: 235
  // x 2² x 1 / (4 x 20) = 11.75 t reads 11.7. An empty tensile text means that no Rm was given.
  std::string tensile, held, load;
  CheckState press, length_state, die_state, punch, verdict;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckRow; without it a failure would print the row as raw bytes.
void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

using S = CheckState;

// WindowTest already brings testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LoadCheckRows : public testing_support::WindowTest,
                      public testing::WithParamInterface<CheckRow> {};

TEST_P(LoadCheckRows, GiveEachCheckItsState) {
  const CheckRow& r = GetParam();
  w.thickness.SetTextSilently(r.thickness);
  w.chosen_die.SetTextSilently(r.die);
  w.bent_length.SetTextSilently(r.length);
  w.bend_angle.SetTextSilently(r.angle);
  w.yield_strength.SetTextSilently(r.re);
  // The shop is a temporary that ends with this statement, so nothing in the LoadCheck read below
  // may point into it.
  const LoadCheck check = WorkOutLoadCheck(w, TestShop(), r.inputs, NumberFormat{});
  EXPECT_EQ(check.tensile_force, r.tensile);
  EXPECT_EQ(check.held_force, r.held);
  EXPECT_EQ(check.load_per_metre, r.load);
  EXPECT_EQ(check.press_check.state, r.press) << check.press_check.sentence;
  EXPECT_EQ(check.length_check.state, r.length_state) << check.length_check.sentence;
  EXPECT_EQ(check.die_check.state, r.die_state) << check.die_check.sentence;
  EXPECT_EQ(check.punch_check.state, r.punch) << check.punch_check.sentence;
  EXPECT_EQ(check.verdict, r.verdict);
}

// An empty text means not given. Without a die's name, the shop's first die of the window's V is
// taken.
LoadCheckInputs With(std::string rm, std::string press, std::string die = "",
                     std::string punch = "") {
  LoadCheckInputs inputs;
  inputs.rm = std::move(rm);
  inputs.press = std::move(press);
  inputs.die = std::move(die);
  inputs.punch = std::move(punch);
  return inputs;
}

LoadCheckInputs Quantities(std::string capacity, std::string margin, std::string die_load) {
  // No press is named, so the length check has nothing to compare with and stays kUnknown.
  LoadCheckInputs inputs = With("450", "");
  inputs.capacity = std::move(capacity);
  inputs.margin = std::move(margin);
  inputs.die_load = std::move(die_load);
  return inputs;
}

// The verdict is the worst of the known states: a kUnknown beside a kOk leaves kOk, and only four
// kUnknown give kUnknown. A tool over its load or its angle is kExceeded even when the other
// figure is missing; if the known one holds, the tool stays kUnknown, as V25 does without a load.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadCheckRows,
    testing::Values(
        // The worked examples: 16.29 t on a press of 100 t less 20 %.
        CheckRow{"MildSteelOnTheBigPress", "2", "16", "1000", "90", "235",
                 With("450", "PPE 100", "", "P88"), "16.2", "16.2", "16.2", S::kOk, S::kOk, S::kOk,
                 S::kOk, S::kOk},
        CheckRow{"StainlessOverThreeMetresIsInTheMargin", "2", "16", "3000", "90", "230",
                 With("750", "PPE 100", "", "P88"), "81.4", "81.4", "27.1", S::kAttention, S::kOk,
                 S::kOk, S::kOk, S::kAttention},
        CheckRow{"BeyondTheCapacity", "2", "16", "1000", "90", "235", With("750", "Petite"), "27.1",
                 "27.1", "27.1", S::kOk, S::kOk, S::kOk, S::kUnknown, S::kOk},
        CheckRow{"BeyondTheCapacityOfTheSmallPress", "3", "25", "1900", "90", "235",
                 With("750", "Petite"), "74.2", "74.2", "39", S::kExceeded, S::kOk, S::kUnknown,
                 S::kUnknown, S::kExceeded},
        CheckRow{"LongerThanThePress", "2", "16", "3200", "90", "235", With("450", "PPE 100"),
                 "52.1", "52.1", "16.2", S::kOk, S::kExceeded, S::kOk, S::kUnknown, S::kExceeded},
        // A die of 88° cannot give 85°.
        CheckRow{"SharperThanTheDie", "2", "16", "1000", "85", "235", With("450", "PPE 100"),
                 "16.2", "16.2", "16.2", S::kOk, S::kOk, S::kExceeded, S::kUnknown, S::kExceeded},
        CheckRow{"OverTheDiesLoad", "2", "16", "1000", "90", "235",
                 With("450", "PPE 100", "V16 30°", "Lame"), "16.2", "16.2", "16.2", S::kOk, S::kOk,
                 S::kOk, S::kUnknown, S::kOk},
        CheckRow{"OverThePunchsLoad", "3", "16", "1000", "90", "235",
                 With("450", "PPE 100", "", "Lame"), "36.6", "36.6", "36.6", S::kOk, S::kOk, S::kOk,
                 S::kExceeded, S::kExceeded},
        // Without Rm the window's force alone is held: 14.6875 t.
        CheckRow{"NoRmHoldsTheWindowsForce", "2", "16", "1000", "90", "235", With("", "PPE 100"),
                 "", "14.6", "14.6", S::kOk, S::kOk, S::kOk, S::kUnknown, S::kOk},
        // The window's force is held when it is the larger.
        CheckRow{"TheWindowsForceWhenLarger", "2", "16", "1000", "90", "900",
                 With("450", "PPE 100"), "16.2", "56.2", "56.2", S::kOk, S::kOk, S::kOk,
                 S::kUnknown, S::kOk},
        CheckRow{"NothingKnown", "2", "20", "1000", "90", "235", With("", ""), "", "11.7", "11.7",
                 S::kUnknown, S::kUnknown, S::kUnknown, S::kUnknown, S::kUnknown},
        // Quantities given for a script, without a shop's tool.
        CheckRow{"QuantitiesGiven", "2", "20", "1000", "90", "235", Quantities("15", "0", "10"),
                 "13", "13", "13", S::kOk, S::kUnknown, S::kExceeded, S::kUnknown, S::kExceeded},
        CheckRow{"TheMarginGivenOverridesThePresses", "2", "16", "1000", "90", "235",
                 [] {
                   LoadCheckInputs i = With("450", "Petite");
                   // Petite has no margin of its own: 70 % off 50 t leaves 15 t, so 16.29 t lies
                   // between 15 and 50 and gives kAttention.
                   i.margin = "70";
                   return i;
                 }(),
                 "16.2", "16.2", "16.2", S::kAttention, S::kOk, S::kOk, S::kUnknown,
                 S::kAttention}),
    testing_support::RowName());

class LoadCheckTest : public testing_support::WindowTest {
 protected:
  LoadCheck Check(const LoadCheckInputs& inputs) {
    return WorkOutLoadCheck(w, TestShop(), inputs, NumberFormat{});
  }
  // Leaves the bend angle and Re as they are; a test that depends on another Re sets it itself.
  void Bend(std::string thickness, std::string die, std::string length) {
    w.thickness.SetTextSilently(std::move(thickness));
    w.chosen_die.SetTextSilently(std::move(die));
    w.bent_length.SetTextSilently(std::move(length));
  }
};

TEST_F(LoadCheckTest, SentencesSayTheFiguresAndTheToolsNames) {
  Bend("2", "16", "3000");
  // Re 230 gives the window 230 x 2² x 3 / (4 x 16) = 43.125 t, the 43.1 t of the first note, well
  // under the 81.4 t on Rm.
  w.yield_strength.SetTextSilently("230");
  const LoadCheck check = Check(With("750", "PPE 100", "", "P88"));
  EXPECT_EQ(check.press_check.sentence,
            "Presse PPE 100 : 81.4 t dans la marge de 20 % (80 t à 100 t)");
  EXPECT_EQ(check.length_check.sentence, "Longueur utile : 3000 mm pliés sur 3100 mm");
  EXPECT_EQ(check.die_check.sentence,
            "Matrice V16 88° : 27.1 t/m pour 60 t/m admissibles, pli de 90° pour un angle de 88°");
  EXPECT_EQ(check.punch_check.sentence,
            "Poinçon P88 : 27.1 t/m pour 100 t/m admissibles, pli de 90° pour un angle de 88°");
  // The vectors are compared whole, so the order counts: the note on the force comes before the
  // one on the die.
  EXPECT_EQ(check.notes,
            (std::vector<std::string>{
                "La force de la fenêtre, sur Re (43.1 t), sous-estime ce matériau : 81.4 t sur Rm",
                "Matrice de l'atelier pour le vé 16 : V16 88°"}));
  EXPECT_EQ(check.die, "V16 88°");
  EXPECT_EQ(check.capacity, "100");
  EXPECT_EQ(check.margin, "20");
  EXPECT_EQ(check.working_length, "3100");
}

// Rm from a material: its upper bound, the range shown; without one, the
// lower bound, and the note says so. A typed Rm wins.
TEST_F(LoadCheckTest, RmFromAMaterialOfEitherTable) {
  Bend("2", "16", "1000");
  LoadCheckInputs inputs;
  inputs.material = "1.4301";
  LoadCheck check = Check(inputs);
  EXPECT_EQ(check.rm, "750");
  EXPECT_EQ(check.notes.front(), "Rm 750 N/mm², borne haute de 1.4301 (540 à 750 N/mm²)");
  inputs.material = "EN AW-6082 T6";
  check = Check(inputs);
  EXPECT_EQ(check.rm, "310");
  EXPECT_EQ(check.notes.front(),
            "Rm 310 N/mm² : EN AW-6082 T6 n'a pas de borne haute, sa borne basse est prise");
  inputs.material = "Alu maison";
  EXPECT_EQ(Check(inputs).rm, "300");
  // The material is still set here, so both sources of Rm are given at once.
  inputs.rm = "400";
  check = Check(inputs);
  EXPECT_EQ(check.rm, "400");
  // A typed Rm adds no note about where it comes from.
  EXPECT_EQ(check.notes.size(), 1u);  // the die of V16
}

TEST_F(LoadCheckTest, ADieOfTheWindowsVIsTheShopsFirstAndNoneIsSaid) {
  Bend("2", "16", "1000");
  EXPECT_EQ(Check(With("450", "")).die, "V16 88°");
  Bend("2", "20", "1000");
  const LoadCheck check = Check(With("450", ""));
  EXPECT_EQ(check.die, "");
  // The note on the die is the last one, which is why back() is read here and front() for Rm.
  EXPECT_EQ(check.notes.back(), "L'atelier n'a pas de matrice de vé 20");
  EXPECT_EQ(check.die_check.sentence, "Matrice : charge admissible et angle inconnus");
}

// The shop's dies recommended for 2 mm (12 to 16), holding 16.2 t/m and 90°,
// by V: not V25 (not recommended, and no load), not V10.
TEST_F(LoadCheckTest, TheShopsDiesThatSuitByV) {
  Bend("2", "16", "1000");
  // Sorted by V, with dies of the same V left in the shop's order: V16 88° stands before V16 30°.
  EXPECT_EQ(Check(With("450", "")).suitable_dies,
            (std::vector<std::string>{"V12", "V16 88°", "V16 30°"}));
  // 54.3 t/m on Rm 1500: V16 88° alone holds it.
  EXPECT_EQ(Check(With("1500", "")).suitable_dies, (std::vector<std::string>{"V16 88°"}));
}

struct RefusalRow {
  std::string name;
  LoadCheckInputs inputs;
  std::string message;
};
void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.name; }

class LoadCheckRefusals : public testing_support::WindowTest,
                          public testing::WithParamInterface<RefusalRow> {};

// The boxes keep the fixture's starting texts, so a refusal here comes from the inputs alone.
TEST_P(LoadCheckRefusals, SayTheWindowsMessage) {
  try {
    WorkOutLoadCheck(w, TestShop(), GetParam().inputs, NumberFormat{});
    // Reached only when nothing was thrown; without it, an input wrongly accepted would pass
    // unnoticed.
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// Zero is refused, while an empty text passes as not given: Rm "0" throws, but Rm "" leaves the
// window's force to be held alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadCheckRefusals,
    testing::Values(
        RefusalRow{"UnreadableRm", With("abc", ""),
                   "'abc' n'est pas une valeur en virgule flottante correcte"},
        RefusalRow{"ZeroRm", With("0", ""), "Rm doit être supérieure à 0 N/mm²"},
        RefusalRow{"UnknownPress", With("450", "PPE 200"),
                   "L'atelier n'a pas de presse « PPE 200 »"},
        RefusalRow{"UnknownPunch", With("450", "", "", "X"), "L'atelier n'a pas de poinçon « X »"},
        RefusalRow{"NegativeLoadGiven", Quantities("100", "", "-5"),
                   "La charge admissible doit être supérieure à 0 t/m"},
        RefusalRow{"UnknownMaterial",
                   [] {
                     LoadCheckInputs i;
                     // Rm stays empty, so the material has to be looked up, in the table and in
                     // the shop, before the refusal.
                     i.material = "Bois";
                     return i;
                   }(),
                   "Ni la table des matériaux ni l'atelier n'ont de matériau « Bois »"}),
    testing_support::RowName());

TEST(CheckStates, WordsAndColours) {
  // The word has no accents and the text has them, so one cannot stand in for the other.
  EXPECT_EQ(StateWord(CheckState::kExceeded), "depasse");
  EXPECT_EQ(StateText(CheckState::kExceeded), "dépassé");
  EXPECT_EQ(StateColor(CheckState::kOk), kCheckGreen);
  EXPECT_EQ(StateColor(CheckState::kAttention), kCheckOrange);
  EXPECT_EQ(StateColor(CheckState::kExceeded), kRed);
  EXPECT_EQ(StateColor(CheckState::kUnknown), kGray);
}

}  // namespace
}  // namespace cintrelle
