// "Étalonner…" without a screen: the measured ΔL of a test bend beside the
// formula's, its refusals, the question before an earlier value is
// replaced, and the save into the shop's file.
#include "window/calibration.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "tests/window/window_fixture.h"
#include "window/shop_json.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;

// Checks a calibration at two levels: the calculation alone, on a window and a shop held in
// memory, then the dialog that saves it to a real file in a temporary folder. The thickness and
// the die come from the window's boxes, while the blank, flanges, angle and material come from the
// inputs, so a fixture fills the two boxes before any work. The calculation gives back a row for
// the shop and the texts to show, or throws. The dialog turns that exception into a failure text,
// and its save takes the user's consent to replace as an argument.
class CalibrationTest : public WindowTest {
 protected:
  CalibrationTest() {
    w.thickness.SetTextSilently("2");
    w.chosen_die.SetTextSilently("16");
    shop.Rows(ShopTable::kShopMaterials) = {{"Inox maison", "250", "600", "720", "", ""}};
  }
  Calibration Work(const CalibrationInputs& inputs) {
    return WorkOutCalibration(w, shop, inputs, w.Format(), "2025-03-14");
  }
  Shop shop;
};

// The worked example: 145.9 − (50 + 100) is −4.1, beside the formula's −4.
TEST_F(CalibrationTest, TheWorkedExample) {
  // The inputs run blank, first flange, second flange, angle, material. The name is typed in lower
  // case on purpose: the row below must carry the table's spelling, S235JR.
  const Calibration c = Work({"145.9", "50", "100", "90", "s235jr"});
  EXPECT_EQ(c.row, (ShopRow{"S235JR", "2", "16", "90", "-4.1",
                            "Étalonnage du 2025-03-14 : flan 145.9, cotes 50 et 100"}));
  EXPECT_EQ(c.measured, "-4.1");
  EXPECT_EQ(c.formula, "-4");
  // The shop has no measured rows yet, so there is no earlier value and its text, checked below,
  // stays empty.
  EXPECT_FALSE(c.earlier);
  EXPECT_EQ(TabbedText(CalibrationRows(c)),
            "Matériau\tS235JR\n"
            "Epaisseur\t2\tmm\n"
            "Vé choisi\t16\tmm\n"
            "Angle du pli\t90\td°\n"
            "Flan\t145.9\tmm\n"
            "Cote 1\t50\tmm\n"
            "Cote 2\t100\tmm\n"
            "DeltaL mesuré\t-4.1\tmm\n"
            "DeltaL calculé\t-4\tmm\n");
  EXPECT_EQ(EarlierValueText(c), "");
  // The exact difference of the figures typed, kept as the shop keeps a
  // figure; shown cut to tenths as the window's DeltaL.
  EXPECT_EQ(Work({"200.05", "60.02", "135.5", "135", "Inox maison"}).row[measured::kDeduction],
            "4.53");
  // 145.96 − 150 is −4.04, which shows as "-4" with no trailing ".0". The next line types its
  // figures with exponents: 150 − (50 + 100) gives a plain "0".
  EXPECT_EQ(Work({"145.96", "50", "100", "90", "DC01"}).measured, "-4");
  EXPECT_EQ(Work({"1.5E2", "5E1", "1E2", "9E1", "DC01"}).row[measured::kDeduction], "0");
}

// In a French session, the figures typed and shown with ","; the shop keeps
// its own form.
TEST_F(CalibrationTest, TheWindowsSeparator) {
  const NumberFormat comma = NumberFormat::WithSeparator(",");
  w.thickness.SetTextSilently("1,5");
  // The empty date also drops "du …" from the note. 145.9 − (50.05 + 99.95) is −4.1: it goes into
  // the row with "." and is shown with ",".
  const Calibration c =
      WorkOutCalibration(w, shop, {"145,9", "50,05", "99,95", "90", "DC01"}, comma, "");
  EXPECT_EQ(c.row, (ShopRow{"DC01", "1.5", "16", "90", "-4.1",
                            "Étalonnage : flan 145.9, cotes 50.05 et 99.95"}));
  EXPECT_EQ(c.measured, "-4,1");
  EXPECT_EQ(c.first_flange, "50,05");
}

// One refused calibration. The die stands apart from the inputs because it is read from the
// window's box.
struct Refusal {
  const char* name;
  std::string die;
  CalibrationInputs inputs;
  std::string message;
};

// Lets a failing row be reported by its name.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// The parameter comes through WithParamInterface because the fixture already derives from a test
// class; TestWithParam would bring in a second one.
class CalibrationRefusals : public CalibrationTest, public testing::WithParamInterface<Refusal> {};

// The window's message, in the order le développé reads a part, then the
// blank and the material.
TEST_P(CalibrationRefusals, SayTheWindowsMessage) {
  // Replaces the fixture's 16, so that the row for the die can put 0 there.
  w.chosen_die.SetTextSilently(GetParam().die);
  try {
    Work(GetParam().inputs);
    // Without this line, an input accepted by mistake would throw nothing and the test would pass.
    ADD_FAILURE() << "no failure";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// Each row spoils one figure of a bend that otherwise works, so the message can have one cause. A
// flange of 3 is above zero yet too short for its bend, and "-0" reads as a number but is not
// above zero. "145,9" does not read at all, since the format here takes ".".
INSTANTIATE_TEST_SUITE_P(
    Rows, CalibrationRefusals,
    testing::Values(
        Refusal{"ADie",
                "0",
                {"145.9", "50", "100", "90", "DC01"},
                "Le vé choisi doit être supérieur à 0 mm"},
        Refusal{"AFlange",
                "16",
                {"145.9", "0", "100", "90", "DC01"},
                "La cote 1 doit être supérieure à 0 mm"},
        Refusal{"AnAngle",
                "16",
                {"145.9", "50", "100", "200", "DC01"},
                "L'angle du pli 1 doit être supérieur à 0 et inférieur ou égal à 180 degrés"},
        Refusal{"AFlangeItsBendDoesNotFit",
                "16",
                {"145.9", "50", "3", "90", "DC01"},
                "La cote 2 est plus courte que ses plis"},
        Refusal{"ABlankThatDoesNotRead",
                "16",
                {"145,9", "50", "100", "90", "DC01"},
                "'145,9' n'est pas une valeur en virgule flottante correcte"},
        Refusal{"NoBlank",
                "16",
                {"-0", "50", "100", "90", "DC01"},
                "Le flan doit être supérieur à 0 mm"},
        Refusal{"NoMaterial",
                "16",
                {"145.9", "50", "100", "90", ""},
                "Un étalonnage demande un matériau"},
        Refusal{"AMaterialNeitherTableHas",
                "16",
                {"145.9", "50", "100", "90", "Bronze"},
                "Ni la table des matériaux ni l'atelier n'ont de matériau « Bronze »"}),
    testing_support::RowName());

// Gives each test a folder of its own and a window started up. The members are declared in the
// order they need one another: the application refers to the box and the window to the
// application.
class CalibrationDialogTest : public testing_support::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    StartUp(w);
    // Set after StartUp, so that these figures stand whatever the start-up puts in the boxes.
    w.thickness.SetTextSilently("2");
    w.chosen_die.SetTextSilently("16");
  }
  testing_support::RecordingErrorBox box;
  Application app{box, "projet_cintrelle"};
  CalculatorWindow w{app};
};

// The shop made at the first save; an earlier value kept unless the user
// says to replace it, and the question says which.
TEST_F(CalibrationDialogTest, AsksBeforeItReplacesAnEarlierValue) {
  CalibrationDialog dialog(w, w.Format(), Path("atelier.json"), "2025-03-14");
  dialog.Type({"145.9", "50", "100", "90", "S235JR"});
  ASSERT_TRUE(dialog.Result());
  EXPECT_FALSE(dialog.WouldReplace());
  // No consent is needed for a first value, and the save itself creates the file.
  ASSERT_TRUE(dialog.Save(false)) << dialog.Message();
  EXPECT_NE(Read("atelier.json").find("\"deltal\": -4.1"), std::string::npos);

  // Same material, thickness, die and angle, so the same entry of the shop. Only the blank
  // differs, and 145.8 − 150 gives −4.2 against the −4.1 saved.
  dialog.Type({"145.8", "50", "100", "90", "S235JR"});
  EXPECT_TRUE(dialog.WouldReplace());
  EXPECT_EQ(dialog.ReplaceQuestion(),
            "L'atelier a déjà un DeltaL mesuré de -4.1 mm pour S235JR, 2 mm, vé 16, 90° : le "
            "remplacer ?");
  EXPECT_NE(dialog.Text().find("DeltaL enregistré avant\t-4.1\tmm\n"), std::string::npos);
  // Kept for two checks: the refused save must leave the file as it is, and the agreed one must
  // leave this same content in the .bak file.
  const std::string before = Read("atelier.json");
  EXPECT_FALSE(dialog.Save(false));
  EXPECT_EQ(dialog.Message(),
            "L'atelier a déjà un DeltaL mesuré de -4.1 mm pour S235JR, 2 mm, vé 16, 90° : il "
            "n'est pas remplacé.");
  EXPECT_EQ(Read("atelier.json"), before);
  ASSERT_TRUE(dialog.Save(true)) << dialog.Message();
  const Shop saved = std::get<Shop>(ReadShopJson(Read("atelier.json")));
  // Comparing the whole table shows that the new row took the old one's place and was not added
  // after it.
  EXPECT_EQ(saved.Rows(ShopTable::kMeasuredDeductions),
            (std::vector<ShopRow>{{"S235JR", "2", "16", "90", "-4.2",
                                   "Étalonnage du 2025-03-14 : flan 145.8, cotes 50 et 100"}}));
  EXPECT_EQ(Read("atelier.json.bak"), before);
}

// Another window measured the same tools meanwhile: nothing is lost without
// a word.
TEST_F(CalibrationDialogTest, AValueMeasuredElsewhereMeanwhileIsNotOverwritten) {
  // Both dialogs open before the file exists, so neither starts out knowing of a measured value.
  // The second save must therefore notice what the first one wrote in between.
  CalibrationDialog first(w, w.Format(), Path("atelier.json"), "");
  CalibrationDialog second(w, w.Format(), Path("atelier.json"), "");
  first.Type({"145.9", "50", "100", "90", "S235JR"});
  second.Type({"145.7", "50", "100", "90", "S235JR"});
  ASSERT_TRUE(first.Save(false));
  EXPECT_FALSE(second.Save(false));
  EXPECT_NE(second.Message().find("un autre programme"), std::string::npos) << second.Message();
  EXPECT_NE(Read("atelier.json").find("\"deltal\": -4.1"), std::string::npos);
  // Read again, it now asks.
  EXPECT_TRUE(second.WouldReplace());
}

TEST_F(CalibrationDialogTest, AFailureIsSaidAndNothingSaved) {
  CalibrationDialog dialog(w, w.Format(), Path("atelier.json"), "");
  dialog.Type({"x", "50", "100", "90", "S235JR"});
  EXPECT_FALSE(dialog.Result());
  // The dialog ends the sentence with a full stop, which the exception's own message, as the
  // refusals above compare it, does not have.
  EXPECT_EQ(dialog.Failure().text, "'x' n'est pas une valeur en virgule flottante correcte.");
  EXPECT_EQ(dialog.Text(), "'x' n'est pas une valeur en virgule flottante correcte.\n");
  // Consent to replace does not get round a failed calculation: not even an empty file is made.
  EXPECT_FALSE(dialog.Save(true));
  EXPECT_FALSE(std::filesystem::exists(Path("atelier.json")));
}

}  // namespace
}  // namespace cintrelle
