// Le développé's dialog without a screen, as both bindings drive it: the rows
// it opens with, adding and removing flanges after the one being edited,
// where Enter goes, the figures and names it shows, a failure said once, a
// long text cut in its middle, the window's boxes followed, and the window
// left as it was.
#include "window/flat_length_dialog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using Model = FlatLengthDialogModel;
using Box = Model::Box;
using Stop = Model::Stop;
using Texts = std::vector<std::string>;
constexpr BendDirection kUp = BendDirection::kUp;
constexpr BendDirection kDown = BendDirection::kDown;

std::string Name(Stop stop) {
  const char* const boxes[] = {"dimension", "angle", "direction"};
  return std::string(boxes[static_cast<int>(stop.box)]) + " " + std::to_string(stop.index);
}

class FlatLengthDialogTest : public testing_support::WindowTest {
 protected:
  // The worked example: thickness 2 and die 16 typed in the window, then
  // 50 / 100 / 50 with two bends of 90°.
  Model WorkedExample() {
    w.thickness.UserEdit("2");
    w.chosen_die.UserEdit("16");
    Model model(w);
    model.TypeDimension(1, "100");
    model.Focused({Box::kDimension, 1});
    model.AddFlange();
    return model;
  }

  // 10 / 20 / 30, the first bend of 91° up, the second of 92° down.
  Model ThreeFlanges() {
    Model model(w);
    model.TypeDimension(0, "10");
    model.TypeDimension(1, "20");
    model.TypeAngle(0, "91");
    model.Focused({Box::kDimension, 1});
    model.AddFlange();
    model.TypeDimension(2, "30");
    model.TypeAngle(1, "92");
    model.ChooseDirection(1, kDown);
    return model;
  }

  static Texts Dimensions(const Model& model) {
    Texts texts;
    for (std::size_t i = 0; i < model.Flanges(); ++i) texts.push_back(model.Dimension(i));
    return texts;
  }
  static Texts Angles(const Model& model) {
    Texts texts;
    for (std::size_t j = 0; j + 1 < model.Flanges(); ++j) texts.push_back(model.Angle(j));
    return texts;
  }
  static std::vector<BendDirection> Directions(const Model& model) {
    std::vector<BendDirection> directions;
    for (std::size_t j = 0; j + 1 < model.Flanges(); ++j) {
      directions.push_back(model.Direction(j));
    }
    return directions;
  }
};

TEST_F(FlatLengthDialogTest, OpensWithOneBendOfTheWindowsAngleBetweenTwoFlangesOfFifty) {
  w.bend_angle.UserEdit("120");
  const Model model(w);
  EXPECT_EQ(Dimensions(model), (Texts{"50", "50"}));
  EXPECT_EQ(Angles(model), Texts{"120"});
  EXPECT_EQ(Directions(model), std::vector<BendDirection>{kUp});
  EXPECT_EQ(model.CurrentFlange(), 0u);
  EXPECT_TRUE(model.Worked());
  EXPECT_TRUE(model.CanAdd());
  EXPECT_FALSE(model.CanRemove());
  EXPECT_TRUE(model.CanPrint());
  EXPECT_TRUE(model.CanCopy());
}

TEST_F(FlatLengthDialogTest, TheWorkedExampleShowsEachDeltaLAndTheFlatLength) {
  const Model model = WorkedExample();
  EXPECT_EQ(Dimensions(model), (Texts{"50", "100", "50"}));
  EXPECT_EQ(model.DeductionText(0), "DeltaL -4 mm");
  EXPECT_EQ(model.DeductionName(1), "DeltaL du pli 2 : -4 mm");
  EXPECT_EQ(model.TotalText(), "191.9 mm");
  EXPECT_EQ(model.TotalName(), "Développé : 191.9 mm");
  EXPECT_EQ(model.MessageShown().text, "");
  EXPECT_EQ(model.MessageName(), "");
  EXPECT_EQ(model.FiguresLine(),
            "Fenêtre : Epaisseur 2 mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm");
  EXPECT_EQ(model.ProfileDescription(""),
            "Profil à l'échelle : cotes 50, 100 et 50 mm ; plis de 90 d° vers le haut et 90 d° "
            "vers le haut.");
  EXPECT_EQ(model.CopyText(),
            "Cote 1\t50\tmm\nPli 1\t90\td°\tvers le haut\nDeltaL du pli 1\t-4\tmm\n"
            "Cote 2\t100\tmm\nPli 2\t90\td°\tvers le haut\nDeltaL du pli 2\t-4\tmm\n"
            "Cote 3\t50\tmm\nDéveloppé\t191.9\tmm\n");
}

// Each row's boxes and the bend between them, as they are called on screen
// and read to assistive technologies.
TEST_F(FlatLengthDialogTest, EveryRowIsNamedByItsNumber) {
  const Model::FlangeTexts flange = Model::FlangeTextsOf(2);
  EXPECT_EQ(flange.caption, "Cote 3");
  EXPECT_EQ(flange.name, "Cote 3 (mm)");
  EXPECT_EQ(flange.description, "Cote extérieure de l'aile 3");
  const Model::BendTexts bend = Model::BendTextsOf(1);
  EXPECT_EQ(bend.caption, "Pli 2");
  EXPECT_EQ(bend.name, "Angle du pli 2 (d°)");
  EXPECT_EQ(bend.description,
            "Angle entre les deux faces intérieures du pli 2, entre les cotes 2 et 3");
  EXPECT_EQ(bend.direction_name, "Sens du pli 2");
}

// A flange goes in after the one being edited, whichever of its boxes had
// the focus last, with a bend of the window's angle turning as the one
// before it; the focus goes to the new flange.
TEST_F(FlatLengthDialogTest, AFlangeGoesInAfterTheOneBeingEdited) {
  struct Row {
    Stop focused;
    Texts dimensions;
    Texts angles;
    std::vector<BendDirection> directions;
    std::size_t current;
  };
  const Row rows[] = {
      {{Box::kDimension, 0}, {"10", "50", "20", "30"}, {"90", "91", "92"}, {kUp, kUp, kDown}, 1},
      {{Box::kAngle, 0}, {"10", "20", "50", "30"}, {"91", "90", "92"}, {kUp, kUp, kDown}, 2},
      {{Box::kDirection, 1}, {"10", "20", "30", "50"}, {"91", "92", "90"}, {kUp, kDown, kDown}, 3},
      {{Box::kDimension, 2}, {"10", "20", "30", "50"}, {"91", "92", "90"}, {kUp, kDown, kDown}, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Name(row.focused));
    Model model = ThreeFlanges();
    model.Focused(row.focused);
    const std::optional<Model::RowChange> added = model.AddFlange();
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->flange, row.current);
    EXPECT_EQ(added->bend, row.current - 1);
    EXPECT_EQ(Dimensions(model), row.dimensions);
    EXPECT_EQ(Angles(model), row.angles);
    EXPECT_EQ(Directions(model), row.directions);
    EXPECT_EQ(model.CurrentFlange(), row.current);
    EXPECT_EQ(model.Sheet().rows.dimensions, row.dimensions);
  }
}

// The flange being edited goes with the bend before it, the first flange
// with the bend after it; the focus stays at its place, or the last flange.
TEST_F(FlatLengthDialogTest, AFlangeGoesWithTheBendBeforeIt) {
  struct Row {
    std::size_t flange;
    Texts dimensions;
    Texts angles;
    std::size_t bend;
    std::size_t current;
  };
  const Row rows[] = {
      {0, {"20", "30"}, {"92"}, 0, 0},
      {1, {"10", "30"}, {"92"}, 0, 1},
      {2, {"10", "20"}, {"91"}, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flange);
    Model model = ThreeFlanges();
    model.Focused({Box::kDimension, row.flange});
    const std::optional<Model::RowChange> removed = model.RemoveFlange();
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->flange, row.flange);
    EXPECT_EQ(removed->bend, row.bend);
    EXPECT_EQ(Dimensions(model), row.dimensions);
    EXPECT_EQ(Angles(model), row.angles);
    EXPECT_EQ(model.CurrentFlange(), row.current);
  }
}

TEST_F(FlatLengthDialogTest, APartKeepsTwoToThirtyFlanges) {
  Model model(w);
  EXPECT_FALSE(model.RemoveFlange().has_value());
  EXPECT_EQ(model.Flanges(), 2u);
  while (model.CanAdd()) ASSERT_TRUE(model.AddFlange().has_value());
  EXPECT_EQ(model.Flanges(), Model::kMostFlanges);
  EXPECT_FALSE(model.AddFlange().has_value());
  EXPECT_EQ(model.Flanges(), 30u);
  EXPECT_EQ(model.Sheet().rows.dimensions.size(), 30u);
  EXPECT_TRUE(model.Worked());
  EXPECT_TRUE(model.CanRemove());
  // Each flange went in after the newest, before the second it opened with.
  EXPECT_EQ(model.CurrentFlange(), 28u);
  while (model.CanRemove()) ASSERT_TRUE(model.RemoveFlange().has_value());
  EXPECT_EQ(model.Flanges(), 2u);
  EXPECT_EQ(model.CurrentFlange(), 1u);
}

// Enter: from a dimension to its bend's angle, from an angle to the next
// dimension; the last dimension, and a direction, keep it.
TEST_F(FlatLengthDialogTest, EnterGoesOnToTheNextBoxAndStaysInTheLast) {
  Model model(w);
  model.AddFlange();
  struct Row {
    Stop from;
    std::optional<Stop> to;
  };
  const Row rows[] = {
      {{Box::kDimension, 0}, Stop{Box::kAngle, 0}}, {{Box::kAngle, 0}, Stop{Box::kDimension, 1}},
      {{Box::kDimension, 1}, Stop{Box::kAngle, 1}}, {{Box::kAngle, 1}, Stop{Box::kDimension, 2}},
      {{Box::kDimension, 2}, std::nullopt},         {{Box::kDirection, 0}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Name(row.from));
    EXPECT_EQ(model.AfterEnter(row.from), row.to);
  }
  EXPECT_EQ(model.RowStops(), (std::vector<Stop>{{Box::kDimension, 0},
                                                 {Box::kAngle, 0},
                                                 {Box::kDirection, 0},
                                                 {Box::kDimension, 1},
                                                 {Box::kAngle, 1},
                                                 {Box::kDirection, 1},
                                                 {Box::kDimension, 2}}));
}

// A failure is said once, without a figure anywhere, and only a part that
// cannot be made is kept from the clipboard.
TEST_F(FlatLengthDialogTest, AFailureIsSaidOnceWithoutAFigure) {
  struct Row {
    const char* name;
    std::size_t flange;
    const char* dimension;
    std::string message;
    bool copied;
  };
  const Row rows[] = {
      {"zero", 1, "0", "La cote 2 doit être supérieure à 0 mm.", true},
      {"no number", 0, "9x0", "'9x0' n'est pas une valeur en virgule flottante correcte.", true},
      {"too short", 1, "9", "La cote 2 est plus courte que ses plis.", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Model model = WorkedExample();
    model.TypeDimension(row.flange, row.dimension);
    EXPECT_FALSE(model.Worked());
    EXPECT_EQ(model.MessageShown().text, row.message);
    EXPECT_EQ(model.MessageName(), row.message);
    EXPECT_EQ(model.TotalText(), "");
    EXPECT_EQ(model.TotalName(), "Développé : pas de résultat");
    EXPECT_EQ(model.DeductionText(0), "");
    EXPECT_EQ(model.DeductionName(0), "DeltaL du pli 1 : pas de résultat");
    EXPECT_FALSE(model.CanPrint());
    EXPECT_EQ(model.CanCopy(), row.copied);
    EXPECT_EQ(model.ProfileDescription(""), "Pas de profil : une entrée n'est pas correcte.");
    // The figures line keeps the window's radius box.
    EXPECT_EQ(model.FiguresLine(),
              "Fenêtre : Epaisseur 2 mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm");
  }
  Model model = WorkedExample();
  model.TypeDimension(1, "9");
  EXPECT_EQ(model.ProfileDescription("La cote 2 est plus courte que ses plis."),
            "La cote 2 est plus courte que ses plis.");
}

// A long text the user typed is cut in its middle wherever the dialog shows
// it, and read whole.
TEST_F(FlatLengthDialogTest, ALongTextIsCutInItsMiddleAndReadWhole) {
  const std::string thickness = "2." + std::string(400, '0') + "1";
  w.thickness.SetTextSilently(thickness);
  w.chosen_die.SetTextSilently("16");
  Model model(w);
  EXPECT_TRUE(model.Worked());
  EXPECT_EQ(model.FiguresLine(),
            "Fenêtre : Epaisseur 2.000000000000000000…00000000000000000001 "
            "mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm");
  EXPECT_EQ(model.FiguresName(),
            "Fenêtre : Epaisseur " + thickness + " mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm");
  const std::string typed = std::string(30, 'a') + std::string(30, 'z');
  model.TypeAngle(0, typed);
  const ErrorText shown = model.MessageShown();
  const std::string cut = std::string(20, 'a') + "…" + std::string(20, 'z');
  EXPECT_EQ(shown.text, "'" + cut + "' n'est pas une valeur en virgule flottante correcte.");
  EXPECT_EQ(shown.text.substr(shown.quoted_begin, shown.quoted_length), cut);
  EXPECT_EQ(model.MessageName(),
            "'" + typed + "' n'est pas une valeur en virgule flottante correcte.");
}

TEST(CutInItsMiddleTest, KeepsWholeCharactersOfItsFirstAndLastHalves) {
  struct Row {
    const char* name;
    std::string text;
    std::size_t kept;
    std::string cut;
  };
  const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E: two UTF-16 units
  const Row rows[] = {
      {"short", "abcd", 4, "abcd"},
      {"even", "abcdefgh", 4, "ab…gh"},
      {"odd", "abcdefgh", 5, "abc…gh"},
      {"accents", "éèêëàâ", 2, "é…â"},
      {"a pair across the head's end", "a" + clef + "bcdefgh", 4, "a…gh"},
      {"a pair across the tail's start", "abcdefg" + clef + "h", 4, "ab…h"},
      {"a pair that fits", clef + "cdefgh" + clef, 4, clef + "…" + clef},
      {"a byte that starts no character",
       "\xFF"
       "bcdefgh",
       4,
       "\xEF\xBF\xBD"
       "b…gh"},
      {"nothing kept", "abc", 0, "…"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CutInItsMiddle(row.text, row.kept), row.cut);
  }
}

// The window's boxes typed, not entered: the part follows on the window's
// own rule when the view says they changed, and the window is left as it
// was.
TEST_F(FlatLengthDialogTest, FollowsTheWindowsBoxesAndLeavesThemAsTheyWere) {
  Model model = WorkedExample();
  // What the part is worked out on, and what its page shows.
  for (const BoxRole& role : kBoxRoles) {
    SCOPED_TRACE(role.name);
    const bool followed =
        role.box == &WindowFields::thickness || role.box == &WindowFields::chosen_die ||
        role.box == &WindowFields::inner_radius || role.box == &WindowFields::yield_strength ||
        role.box == &WindowFields::elongation;
    EXPECT_EQ(model.Follows(w.*role.box), followed);
  }
  w.chosen_die.UserEdit("25");
  model.Refresh();
  const FlatLength expected = WorkOutFlatLength(w, {"50", "100", "50"}, {"90", "90"}, w.Format());
  EXPECT_EQ(model.TotalText(), expected.total_text + " mm");
  EXPECT_NE(model.TotalText(), "191.9 mm");
  EXPECT_NE(model.FiguresLine().find("Vé choisi 25 mm"), std::string::npos);
  Texts before;
  for (const BoxRole& role : kBoxRoles) before.push_back((w.*role.box).Text());
  recalculations.clear();
  model.TypeDimension(1, "0");
  model.AddFlange();
  model.RemoveFlange();
  model.ChooseDirection(0, kDown);
  Texts after;
  for (const BoxRole& role : kBoxRoles) after.push_back((w.*role.box).Text());
  EXPECT_EQ(after, before);
  EXPECT_TRUE(recalculations.empty());
  EXPECT_TRUE(Errors().empty());
  // A new bend takes the window's angle as it is now.
  w.bend_angle.UserEdit("135");
  model.AddFlange();
  EXPECT_EQ(model.Angle(model.CurrentFlange() - 1), "135");
}

}  // namespace
}  // namespace cintrelle
