// The shop's measured deductions in le développé: which bends take them, the
// sum that gives a test piece's blank back, the flange rule kept, what the
// sheet copies; the table in the shop's file.
#include "window/measured_deductions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "calc/cut_text.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"
#include "window/calibration.h"
#include "window/flat_length.h"
#include "window/flat_length_sheet.h"
#include "window/shop_file.h"
#include "window/shop_json.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;
using Texts = std::vector<std::string>;

Shop MeasuredShop() {
  Shop shop;
  shop.Rows(ShopTable::kShopMaterials) = {{"Inox maison", "250", "600", "720", "", ""}};
  shop.Rows(ShopTable::kMeasuredDeductions) = {
      {"S235JR", "2", "16", "90", "-4.1", ""},
      {"S235JR", "2", "16", "120", "-2.05", "essai du 3 mars"},
      {"S235JR", "3", "16", "90", "-6", ""},
      {"S235JR", "2", "25", "90", "-5.5", ""},
      {"DC01", "2", "16", "90", "-3.7", ""},
      {"Inox maison", "2", "16", "90", "-4.4", ""},
      // The same tools again: the first row counts.
      {"S235JR", "2", "16", "90", "-9", "plus tard"},
  };
  return shop;
}

class MeasuredTest : public WindowTest {
 protected:
  void Window(const std::string& thickness, const std::string& die) {
    w.thickness.SetTextSilently(thickness);
    w.chosen_die.SetTextSilently(die);
  }
  FlatLength Work(const Texts& dimensions, const Texts& angles, const std::string& material) {
    return WorkOutFlatLength(w, dimensions, angles, w.Format(), MeasuredDeductions(shop, material));
  }
  std::string Failure(const Texts& dimensions, const Texts& angles, const std::string& material) {
    try {
      Work(dimensions, angles, material);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "no failure";
  }

  Shop shop = MeasuredShop();
};

struct MeasuredRow {
  const char* name;
  std::string material, thickness, die;
  Texts angles;
  // Per bend: the measured ΔL as shown, or empty for the formula's.
  Texts measured;
};

void PrintTo(const MeasuredRow& row, std::ostream* os) { *os << row.name; }

class MeasuredBends : public MeasuredTest, public testing::WithParamInterface<MeasuredRow> {};

// A measured ΔL replaces the formula's for exactly the bends it matches;
// every other bend keeps the formula's to the last bit.
TEST_P(MeasuredBends, ReplaceTheFormulasForTheBendsTheyMatch) {
  const MeasuredRow& row = GetParam();
  Window(row.thickness, row.die);
  Texts dimensions(row.angles.size() + 1, "80");
  const FlatLength formula = WorkOutFlatLength(w, dimensions, row.angles, w.Format());
  const FlatLength part = Work(dimensions, row.angles, row.material);
  ASSERT_EQ(part.deductions.size(), row.measured.size());
  for (std::size_t i = 0; i < row.measured.size(); ++i) {
    SCOPED_TRACE("bend " + std::to_string(i + 1));
    EXPECT_EQ(part.Measured(i), !row.measured[i].empty());
    if (row.measured[i].empty()) {
      EXPECT_EQ(part.deductions[i], formula.deductions[i]);
      EXPECT_EQ(part.deduction_texts[i], formula.deduction_texts[i]);
    } else {
      EXPECT_EQ(part.deduction_texts[i], row.measured[i]);
      EXPECT_NE(part.deduction_texts[i], formula.deduction_texts[i]);
    }
    // The setbacks stay the formula's.
    EXPECT_EQ(part.setbacks[i], formula.setbacks[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MeasuredBends,
    testing::Values(
        MeasuredRow{
            "ToolsAndAnglesMatch", "S235JR", "2", "16", {"90", "120", "135"}, {"-4.1", "-2", ""}},
        MeasuredRow{
            "ACitedMaterialWhateverItsCase", " s235jr", "2", "16", {"135", "90"}, {"", "-4.1"}},
        MeasuredRow{"TheThicknessAsTheWindowWritesIt", "S235JR", "2.00", "16", {"9E1"}, {"-4.1"}},
        MeasuredRow{"AnotherThickness", "S235JR", "3", "16", {"90", "120"}, {"-6", ""}},
        MeasuredRow{"AnotherDie", "S235JR", "2", "25", {"90", "120"}, {"-5.5", ""}},
        MeasuredRow{"AnotherMaterial", "DC01", "2", "16", {"90", "120"}, {"-3.7", ""}},
        MeasuredRow{"TheShopsOwnMaterial", "Inox maison", "2", "16", {"90"}, {"-4.4"}},
        MeasuredRow{"TheShopsOwnNamedOtherwise", "inox maison", "2", "16", {"90"}, {""}},
        MeasuredRow{"NoMaterial", "", "2", "16", {"90", "120"}, {"", ""}},
        MeasuredRow{"AnAngleNotMeasured", "S235JR", "2", "16", {"90.5", "89"}, {"", ""}},
        MeasuredRow{"ADieOutsideTheTable", "S235JR", "2", "17", {"90"}, {""}}),
    testing_support::RowName());

// Flanges and measured ΔL added as typed: 50 + 100 + 50 less 2 × 4.1 is
// 191.8 exactly, the extended read from "191.8".
TEST_F(MeasuredTest, AnAllMeasuredPartIsTheDecimalItsFiguresMake) {
  Window("2", "16");
  const FlatLength part = Work({"50", "100", "50"}, {"90", "90"}, "S235JR");
  EXPECT_EQ(part.total, ReadReal("191.8", NumberFormat{}));
  EXPECT_EQ(part.total_text, "191.8");
  // Then the formula's ΔL of a bend not measured.
  const FlatLength mixed = Work({"50.1", "100", "49.9"}, {"90", "135"}, "S235JR");
  const FlatLength formula =
      WorkOutFlatLength(w, {"50.1", "100", "49.9"}, {"90", "135"}, w.Format());
  EXPECT_EQ(mixed.total, (Real(ReadReal("195.9", NumberFormat{})) + formula.deductions[1]).value());
}

// The flange rule stands as it is: a measured ΔL neither saves a flange its
// bends do not fit nor refuses one they fit exactly (4.6 on each side).
TEST_F(MeasuredTest, TheFlangeRuleTakesTheFormulasSetbacks) {
  Window("2", "16");
  shop.Rows(ShopTable::kMeasuredDeductions).front()[measured::kDeduction] = "-1";
  EXPECT_EQ(Failure({"50", "9", "50"}, {"90", "90"}, "S235JR"),
            "La cote 2 est plus courte que ses plis");
  EXPECT_EQ(Work({"50", "9.2", "50"}, {"90", "90"}, "S235JR").total_text, "107.2");
}

// A measured ΔL no arc holds: a blank of 0 or less is no blank.
TEST_F(MeasuredTest, AMeasuredDeductionThatLeavesNoBlankIsRefused) {
  Window("2", "16");
  shop.Rows(ShopTable::kMeasuredDeductions).front()[measured::kDeduction] = "-200";
  EXPECT_EQ(Failure({"50", "100"}, {"90"}, "S235JR"), "Le développé doit être supérieur à 0 mm");
  shop.Rows(ShopTable::kMeasuredDeductions).front()[measured::kDeduction] = "-150";
  EXPECT_EQ(Failure({"50", "100"}, {"90"}, "S235JR"), "Le développé doit être supérieur à 0 mm");
}

// Calibrated, then worked out on the same tools, a test piece gives back its
// blank as shown, whatever its figures; in extended, one in sixteen would
// come a hair short and show a tenth less.
TEST_F(MeasuredTest, ATestPieceGivesBackItsBlank) {
  std::mt19937 engine(20250314);
  const auto below = [&](std::uint32_t n) { return static_cast<std::uint32_t>(engine() % n); };
  const auto decimal = [&](std::uint32_t hundredths) {
    return FormatReal(static_cast<long double>(hundredths) / 100, NumberFormat{});
  };
  static constexpr const char* kMaterials[] = {"S235JR", "DC01", "Inox maison", "EN AW-5754 H111"};
  static constexpr const char* kThicknesses[] = {"0.8", "1", "1.5", "2", "2.5", "3", "4", "6"};
  static constexpr const char* kDies[] = {"8", "10", "12", "16", "20", "25", "32", "40", "50"};
  Shop calibrated;
  calibrated.Rows(ShopTable::kShopMaterials) = shop.Rows(ShopTable::kShopMaterials);
  for (int i = 0; i < 3000; ++i) {
    const std::string material = kMaterials[below(4)];
    Window(kThicknesses[below(8)], kDies[below(9)]);
    const std::string angle =
        below(2) == 0 ? std::to_string(60 + below(121)) : decimal(9000 + below(9001));
    const std::uint32_t first_hundredths = 5000 + below(50000);
    const std::uint32_t second_hundredths = 5000 + below(50000);
    const std::string first = decimal(first_hundredths);
    const std::string second = decimal(second_hundredths);
    const std::string blank = decimal(first_hundredths + second_hundredths - 1 - below(3000));
    SCOPED_TRACE(material + " " + w.thickness.Text() + " V" + w.chosen_die.Text() + " " + angle +
                 "°: " + blank + " = " + first + " + " + second + " + ΔL");
    const Calibration c =
        WorkOutCalibration(w, calibrated, {blank, first, second, angle, material}, w.Format(), "");
    ASSERT_TRUE(ApplyChange(calibrated, CalibrationChange(c)));
    const FlatLength piece = WorkOutFlatLength(w, {first, second}, {angle}, w.Format(),
                                               MeasuredDeductions(calibrated, material));
    ASSERT_EQ(piece.measured, std::vector<bool>{true});
    EXPECT_EQ(piece.deduction_texts.front(), c.measured);
    ASSERT_EQ(piece.total_text, CutText(ReadReal(blank, w.Format()), 10, w.Format()));
  }
}

TEST_F(MeasuredTest, TheSheetSaysWhichBendsAreMeasured) {
  Window("2", "16");
  PartRows rows{{"50", "100", "50"}, {"90", "135"}, {BendDirection::kUp, BendDirection::kDown}};
  const std::string formula = SheetText(WorkOutSheet(w, w.Format(), rows));
  rows.material = "S235JR";
  // A shop that measured nothing: the text is as it always was.
  const Shop plain;
  EXPECT_EQ(SheetText(WorkOutSheet(w, w.Format(), rows, &plain)), formula);
  const FlatLengthSheet sheet = WorkOutSheet(w, w.Format(), rows, &shop);
  EXPECT_TRUE(sheet.sources_said);
  EXPECT_EQ(sheet.SourceText(0), "mesuré");
  EXPECT_EQ(sheet.SourceText(1), "calculé");
  EXPECT_EQ(SheetText(sheet),
            "Cote 1\t50\tmm\n"
            "Pli 1\t90\td°\tvers le haut\n"
            "DeltaL du pli 1\t-4.1\tmm\tmesuré\n"
            "Cote 2\t100\tmm\n"
            "Pli 2\t135\td°\tvers le bas\n"
            "DeltaL du pli 2\t-1.2\tmm\tcalculé\n"
            "Cote 3\t50\tmm\n"
            "Développé\t194.6\tmm\n");
  // Without a material, every bend says the formula's.
  rows.material.clear();
  const FlatLengthSheet none = WorkOutSheet(w, w.Format(), rows, &shop);
  EXPECT_EQ(none.SourceText(0), "calculé");
  EXPECT_EQ(none.part->deduction_texts, WorkOutSheet(w, w.Format(), rows).part->deduction_texts);
}

// The table in the shop's file: read and checked with the line and the key,
// written back; a shop that measured nothing writes no such member.
TEST(MeasuredDeductionsFile, IsReadWithTheLineAndKeyOfAFault) {
  const std::string text =
      "{\"version\": 1,\n"
      " \"deltal_mesures\": [\n"
      "  {\"materiau\": \"S235JR\", \"epaisseur\": 2, \"ve\": 16, \"angle\": 90,\n"
      "   \"deltal\": -4.1, \"note\": \"essai\"}]}\n";
  const std::variant<Shop, std::string> read = ReadShopJson(text);
  ASSERT_TRUE(std::holds_alternative<Shop>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<Shop>(read).Rows(ShopTable::kMeasuredDeductions),
            (std::vector<ShopRow>{{"S235JR", "2", "16", "90", "-4.1", "essai"}}));
  EXPECT_EQ(ReadShopJson(ShopJson(std::get<Shop>(read))).index(), 0U);

  const struct {
    std::string from, to, fault;
  } faults[] = {
      {"\"angle\": 90", "\"angle\": 200",
       "ligne 3, clé « angle » : l'angle du pli doit être supérieur à 0 et inférieur ou égal à "
       "180 degrés"},
      {"\"epaisseur\": 2", "\"epaisseur\": 0",
       "ligne 3, clé « epaisseur » : l'épaisseur doit être supérieure à 0 mm"},
      {"\"ve\": 16", "\"ve\": 16.5", "ligne 3, clé « ve » : un nombre entier est attendu"},
      {"\"materiau\": \"S235JR\"", "\"materiau\": \"\"",
       "ligne 3, clé « materiau » : le matériau ne peut pas être vide"},
      {"\n   \"deltal\": -4.1,", "", "ligne 3, clé « deltal » : la clé manque"},
      {"\"deltal\": -4.1", "\"deltal\": \"-4.1\"",
       "ligne 4, clé « deltal » : un nombre est attendu"},
  };
  for (const auto& fault : faults) {
    std::string broken = text;
    broken.replace(broken.find(fault.from), fault.from.size(), fault.to);
    const std::variant<Shop, std::string> refused = ReadShopJson(broken);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << broken;
    EXPECT_EQ(std::get<std::string>(refused), fault.fault);
  }

  const std::string before = "{\"version\": 1, \"matrices\": [{\"nom\": \"V16\", \"ve\": 16}]}";
  const std::string written = ShopJson(std::get<Shop>(ReadShopJson(before)));
  EXPECT_EQ(written.find("deltal_mesures"), std::string::npos) << written;
}

}  // namespace
}  // namespace cintrelle
