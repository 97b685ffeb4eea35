// Choosing a material of the table: Re and A% written, then the results again
// for the die shown, once, as when the die is typed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/materials.h"
#include "tests/window/window_fixture.h"
#include "window/material_menu.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;
using MaterialChoiceTest = WindowTest;
using Strings = std::vector<std::string>;

TEST_F(MaterialChoiceTest, WritesReAndAThenRecalculatesOnceForTheDieShown) {
  w.chosen_die.UserEdit("8");
  recalculations.clear();
  w.ChooseMaterial(*MaterialNamed("S355JR"));
  EXPECT_EQ(w.yield_strength.Text(), "355");
  EXPECT_EQ(w.elongation.Text(), "20");
  EXPECT_EQ(recalculations, Strings{"8"});
  // F = 355 x 1 x 1 / (4 x 8) = 11.09 t; N = 100 / (2 x 1.3 + 1) = 27.7 % >= 20 %.
  EXPECT_EQ(w.bending_force.Text(), "11");
  EXPECT_EQ(w.deformation_rate.Text(), "27");
  EXPECT_EQ(w.deformation_rate.GetColor(), kRed);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MaterialChoiceTest, ABadTextElsewhereShowsItsErrorBoxAndNoResultChanges) {
  w.bend_angle.UserEdit("9O");
  w.ChooseMaterial(*MaterialNamed("EN AW-6082 T6"));
  EXPECT_EQ(Errors(), Strings{"'9O' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(recalculations, Strings{"6"});
  EXPECT_EQ(w.yield_strength.Text(), "260");
  EXPECT_EQ(w.elongation.Text(), "7");
  EXPECT_EQ(w.bending_force.Text(), "9");
  EXPECT_EQ(w.deformation_rate.Text(), "33");
}

TEST(MaterialMenu, NamesEachMaterialWithTheFiguresItWrites) {
  EXPECT_EQ(MaterialMenuLabel(kMaterials[0]), "S235JR — Re 235, A 24 %");
  EXPECT_EQ(MaterialMenuLabel(*MaterialNamed("EN AW-5754 H111")),
            "EN AW-5754 H111 — Re 80, A 16 %");
  EXPECT_TRUE(OffersMaterials("Ed_re"));
  EXPECT_TRUE(OffersMaterials("Ed_apcent"));
  EXPECT_FALSE(OffersMaterials("ed_ep"));
  EXPECT_FALSE(OffersMaterials("Ed_force"));
}

}  // namespace
}  // namespace cintrelle
