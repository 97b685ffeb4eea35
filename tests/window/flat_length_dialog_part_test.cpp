// Le développé's dialog around its rows, without a screen: the material
// chosen and the shop's measured deductions it brings, the part saved and
// opened again, a part on its own thickness, die and radius until the window
// has them, a damaged or foreign file refused with nothing changed, and the
// flat blank exported.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/scratch_folder.h"
#include "tests/window/window_fixture.h"
#include "window/flat_blank_dxf.h"
#include "window/flat_length_dialog.h"
#include "window/part_file.h"
#include "window/shop_json.h"

namespace cintrelle {
namespace {

using Model = FlatLengthDialogModel;
using testing_support::ScratchFolder;

// The worked example's tools: 2 mm on the die 16 (radius 2.6).
class FlatLengthPartTest : public testing_support::WindowTest {
 protected:
  FlatLengthPartTest() {
    w.thickness.UserEdit("2");
    w.chosen_die.UserEdit("16");
  }

  // A shop of one measured deduction, S235JR, 2 mm, V16, 90°: -4.1.
  std::string ShopWithOneMeasure() const {
    Shop shop;
    shop.Rows(ShopTable::kMeasuredDeductions) = {{"S235JR", "2", "16", "90", "-4.1", "essai"}};
    shop.Rows(ShopTable::kShopMaterials) = {{"Inox maison", "250", "600", "720", "40", ""}};
    folder.Write("atelier.json", ShopJson(shop));
    return folder.Path("atelier.json");
  }

  static std::size_t EntryOf(const Model& model, const std::string& designation) {
    for (std::size_t i = 0; i < model.MaterialEntries().size(); ++i) {
      if (model.MaterialEntries()[i].designation == designation) return i;
    }
    ADD_FAILURE() << "no entry " << designation;
    return 0;
  }

  // 50 / 100 / 50 at 90° and 120°, the second bend down.
  static void TypeThreeFlanges(Model& model) {
    model.TypeDimension(1, "100");
    model.Focused({Model::Box::kDimension, 1});
    model.AddFlange();
    model.TypeAngle(1, "120");
    model.ChooseDirection(1, BendDirection::kDown);
  }

  ScratchFolder folder;
};

TEST_F(FlatLengthPartTest, TheMaterialsAreNoneThenTheTablesThenTheShopsOwn) {
  const Model model(w, ShopWithOneMeasure());
  const std::vector<Model::MaterialEntry>& entries = model.MaterialEntries();
  ASSERT_EQ(entries.size(), 1 + kMaterials.size() + 1);
  EXPECT_EQ(entries.front().designation, "");
  EXPECT_EQ(entries.front().label, "aucun");
  EXPECT_EQ(entries[1].label, "S235JR — Re 235, A 24 %");
  EXPECT_EQ(entries.back().designation, "Inox maison");
  EXPECT_EQ(entries.back().label, "Inox maison — Re 250, A 40 %");
  EXPECT_EQ(model.MaterialIndex(), 0u);
}

// The measured ΔL for the bend whose material, thickness, die and angle
// match, the formula's for the other, and each says which; without the
// material, or without a shop, nothing is measured and nothing said.
TEST_F(FlatLengthPartTest, TheMaterialChosenBringsTheShopsMeasuredDeductions) {
  Model model(w, ShopWithOneMeasure());
  TypeThreeFlanges(model);
  EXPECT_EQ(model.DeductionText(0), "DeltaL -4 mm");
  model.ChooseMaterial(EntryOf(model, "S235JR"));
  EXPECT_EQ(model.DeductionText(0), "DeltaL -4.1 mm mesuré");
  EXPECT_EQ(model.DeductionName(0), "DeltaL du pli 1 : -4.1 mm, mesuré");
  EXPECT_EQ(model.DeductionText(1), "DeltaL -1.8 mm");
  EXPECT_EQ(model.DeductionName(1), "DeltaL du pli 2 : -1.8 mm");
  EXPECT_EQ(model.WidestDeduction(), FlatLengthLayout::kWidestMeasuredDeduction);
  EXPECT_NE(model.CopyText().find("DeltaL du pli 1\t-4.1\tmm\tmesuré\n"), std::string::npos);

  model.ChooseMaterial(EntryOf(model, ""));
  EXPECT_EQ(model.DeductionText(0), "DeltaL -4 mm");

  Model without_shop(w);
  TypeThreeFlanges(without_shop);
  EXPECT_EQ(without_shop.WidestDeduction(), FlatLengthLayout::kWidestDeduction);
  EXPECT_EQ(without_shop.CopyText().find("calculé"), std::string::npos);
}

// Saved, then opened in another dialog: the same rows, material, reference
// and figures; the file as the command line writes one.
TEST_F(FlatLengthPartTest, APartSavedIsOpenedAgainAsItWas) {
  Model model(w, ShopWithOneMeasure());
  TypeThreeFlanges(model);
  model.TypeReference("U1");
  model.ChooseMaterial(EntryOf(model, "S235JR"));
  ASSERT_TRUE(model.CanSavePart());
  const std::string path = folder.Path("u1.json");
  ASSERT_EQ(model.SavePart(path), std::nullopt);
  EXPECT_EQ(ScratchFolder::Contents(path),
            "{\n  \"type\": \"piece\",\n  \"version\": 1,\n  \"reference\": \"U1\",\n"
            "  \"materiau\": \"S235JR\",\n  \"epaisseur\": \"2\",\n  \"ve\": \"16\",\n"
            "  \"rayon\": \"2.6\",\n  \"cotes\": [\"50\", \"100\", \"50\"],\n"
            "  \"angles\": [\"90\", \"120\"],\n  \"sens\": [\"h\", \"b\"]\n}\n");

  Model opened(w, ShopWithOneMeasure());
  ASSERT_EQ(opened.OpenPart(path), std::nullopt);
  EXPECT_FALSE(opened.OnPartValues());
  EXPECT_EQ(opened.Flanges(), 3u);
  EXPECT_EQ(opened.Dimension(1), "100");
  EXPECT_EQ(opened.Angle(1), "120");
  EXPECT_EQ(opened.Direction(1), BendDirection::kDown);
  EXPECT_EQ(opened.Reference(), "U1");
  EXPECT_EQ(opened.Material(), "S235JR");
  EXPECT_EQ(opened.MaterialIndex(), EntryOf(opened, "S235JR"));
  EXPECT_EQ(opened.CopyText(), model.CopyText());
  EXPECT_EQ(opened.BlankDxf(), model.BlankDxf());
  EXPECT_EQ(opened.FiguresLine(),
            "Fenêtre : Epaisseur 2 mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm");
}

// In a French session the rows are typed with ","; the file keeps "." and
// the texts as typed, and gives them back with ",".
TEST_F(FlatLengthPartTest, TheWindowsSeparatorIsTheFilesPoint) {
  w.SetDecimalSeparator(",");
  w.thickness.UserEdit("1,5");
  Model model(w);
  model.TypeDimension(0, "50,25");
  model.TypeAngle(0, "90,5");
  ASSERT_TRUE(model.Worked()) << model.MessageName();
  const PartFile part = model.PartToSave();
  EXPECT_EQ(part.thickness, "1.5");
  EXPECT_EQ(part.dimensions, (std::vector<std::string>{"50.25", "50"}));
  EXPECT_EQ(part.angles, std::vector<std::string>{"90.5"});
  const std::string path = folder.Path("virgule.json");
  ASSERT_EQ(model.SavePart(path), std::nullopt);
  Model opened(w);
  ASSERT_EQ(opened.OpenPart(path), std::nullopt);
  EXPECT_FALSE(opened.OnPartValues());
  EXPECT_EQ(opened.Dimension(0), "50,25");
  EXPECT_EQ(opened.Angle(0), "90,5");
  EXPECT_EQ(opened.TotalText(), model.TotalText());
}

// A part of other tools is worked out on its own and says so; the window is
// left as it is until the user applies them, and once the window has them
// the dialog follows it again.
TEST_F(FlatLengthPartTest, APartOfOtherToolsIsWorkedOutOnItsOwnUntilTheWindowHasThem) {
  PartFile part;
  part.thickness = "3";
  part.die = "25";
  part.radius = "1";  // a die of the table: its own radius, 4
  part.dimensions = {"50", "100", "50"};
  part.angles = {"90", "90"};
  part.directions = {BendDirection::kUp, BendDirection::kUp};
  const std::string path = folder.Path("e3.json");
  ASSERT_EQ(SavePartFile(path, part), std::nullopt);

  Model model(w);
  ASSERT_EQ(model.OpenPart(path), std::nullopt);
  EXPECT_TRUE(model.OnPartValues());
  EXPECT_EQ(model.FiguresLine(),
            "Pièce : Epaisseur 3 mm, Vé choisi 25 mm, Rayon interieur Ri 4 mm (la fenêtre : "
            "Epaisseur 2 mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm)");
  EXPECT_EQ(model.Sheet().thickness, "3");
  EXPECT_EQ(model.Sheet().die, "25");
  EXPECT_EQ(model.Sheet().RadiusText(), "4");
  EXPECT_EQ(model.PartToSave().thickness, "3");
  EXPECT_EQ(w.thickness.Text(), "2");
  EXPECT_EQ(w.chosen_die.Text(), "16");

  // The window's other boxes still count: the bend angle a new flange takes.
  w.bend_angle.UserEdit("120");
  model.Refresh();
  EXPECT_TRUE(model.OnPartValues());
  model.Focused({Model::Box::kDimension, 2});
  model.AddFlange();
  EXPECT_EQ(model.Angle(2), "120");

  // A die of the table writes its own radius: the thickness, then the die.
  const std::vector<Model::Typing> typings = model.TypingsForWindow();
  ASSERT_EQ(typings.size(), 2u);
  EXPECT_EQ(typings[0].box, "ed_ep");
  EXPECT_EQ(typings[0].text, "3");
  EXPECT_EQ(typings[1].box, "ed_ve");
  EXPECT_EQ(typings[1].text, "25");
  for (const Model::Typing& typing : typings) w.BoxNamed(typing.box)->UserEdit(typing.text);
  w.PressEnter();
  model.Refresh();
  EXPECT_FALSE(model.OnPartValues());
  EXPECT_TRUE(model.TypingsForWindow().empty());
  EXPECT_EQ(model.FiguresLine(),
            "Fenêtre : Epaisseur 3 mm, Vé choisi 25 mm, Rayon interieur Ri 4 mm");
  // Following the window again.
  w.thickness.UserEdit("2.5");
  model.Refresh();
  EXPECT_EQ(model.Sheet().thickness, "2.5");
  EXPECT_TRUE(Errors().empty());
}

// A die outside the table takes the part's radius: typed before the die.
TEST_F(FlatLengthPartTest, APartsDieOutsideTheTableTypesItsRadiusFirst) {
  PartFile part;
  part.thickness = "2";
  part.die = "17";
  part.radius = "2.5";
  part.dimensions = {"50", "50"};
  part.angles = {"90"};
  part.directions = {BendDirection::kUp};
  const std::string path = folder.Path("v17.json");
  ASSERT_EQ(SavePartFile(path, part), std::nullopt);
  w.SetDecimalSeparator(",");
  Model model(w);
  ASSERT_EQ(model.OpenPart(path), std::nullopt);
  const std::vector<Model::Typing> typings = model.TypingsForWindow();
  ASSERT_EQ(typings.size(), 3u);
  EXPECT_EQ(typings[1].box, "Ed_ri");
  EXPECT_EQ(typings[1].text, "2,5");
  EXPECT_EQ(typings[2].box, "ed_ve");
  EXPECT_EQ(model.Sheet().RadiusText(), "2,5");
}

struct BadFile {
  const char* name;
  std::string bytes;  // empty: no file at all
  std::string message;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class FlatLengthBadFileTest : public FlatLengthPartTest,
                              public ::testing::WithParamInterface<BadFile> {};

// Refused with its reason, and the rows, material, reference and figures
// stay as they were.
TEST_P(FlatLengthBadFileTest, IsRefusedAndChangesNothing) {
  Model model(w, ShopWithOneMeasure());
  TypeThreeFlanges(model);
  model.TypeReference("U1");
  model.ChooseMaterial(EntryOf(model, "S235JR"));
  const std::string before = model.CopyText();
  const std::string path = folder.Path("p.json");
  if (!GetParam().bytes.empty()) folder.Write("p.json", GetParam().bytes);
  const std::optional<std::string> refusal = model.OpenPart(path);
  std::string message = GetParam().message;
  message.replace(message.find("FILE"), 4, path);
  EXPECT_EQ(refusal, message);
  EXPECT_EQ(model.CopyText(), before);
  EXPECT_EQ(model.Flanges(), 3u);
  EXPECT_EQ(model.Reference(), "U1");
  EXPECT_EQ(model.Material(), "S235JR");
  EXPECT_FALSE(model.OnPartValues());
}

std::string PartText(const std::string& material, std::size_t flanges) {
  std::string dimensions, angles, directions;
  for (std::size_t i = 0; i < flanges; ++i) {
    dimensions += std::string(i ? ", " : "") + "\"50\"";
    if (i + 1 < flanges) {
      angles += std::string(i ? ", " : "") + "\"90\"";
      directions += std::string(i ? ", " : "") + "\"h\"";
    }
  }
  return "{\"type\": \"piece\", \"version\": 1, \"reference\": \"\", \"materiau\": \"" + material +
         "\", \"epaisseur\": \"2\", \"ve\": \"16\", \"rayon\": \"2.6\", \"cotes\": [" + dimensions +
         "], \"angles\": [" + angles + "], \"sens\": [" + directions + "]}";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FlatLengthBadFileTest,
    ::testing::Values(
        BadFile{"missing", "", "Impossible d'ouvrir « FILE » : fichier ou dossier introuvable."},
        BadFile{"cut", "{\"type\": \"piece\", \"vers",
                "Pièce « FILE » refusée : JSON mal formé (ligne 1, colonne 23)"},
        BadFile{"foreign", "{\"type\": \"atelier\", \"version\": 1}",
                "Pièce « FILE » refusée : ce n'est pas une pièce du Calculateur de pliage."},
        BadFile{"too_many_flanges", PartText("", 31), "Pièce « FILE » refusée : plus de 30 cotes."},
        BadFile{"unknown_material", PartText("Unobtainium", 2),
                "Pièce « FILE » refusée : matériau inconnu « Unobtainium »."}),
    testing_support::RowName());

// The blank as the writer draws it, on the window's bent length; nothing to
// export from a part that does not work out.
TEST_F(FlatLengthPartTest, TheBlankIsTheWritersOnTheWindowsBentLength) {
  Model model(w);
  TypeThreeFlanges(model);
  model.TypeReference("U1");
  w.bent_length.UserEdit("250");
  model.Refresh();
  const std::vector<BendDirection> directions = {BendDirection::kUp, BendDirection::kDown};
  const FlatBlank blank{*model.Sheet().part, directions, 250, "U1", ""};
  EXPECT_EQ(model.BlankDxf(), FlatBlankDxf(blank));
  const std::string path = folder.Path("u1.dxf");
  ASSERT_EQ(model.ExportBlank(path), std::nullopt);
  EXPECT_EQ(ScratchFolder::Contents(path), FlatBlankDxf(blank));

  w.bent_length.UserEdit("abc");
  model.Refresh();
  EXPECT_EQ(model.ExportBlank(folder.Path("abc.dxf")),
            "'abc' n'est pas une valeur en virgule flottante correcte.");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("abc.dxf")));
}

}  // namespace
}  // namespace cintrelle
