// Figures that no longer belong to the inputs shown: marked silver, with dark
// text, until the texts they were worked out from come back.
#include "window/stale_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/box_names.h"
#include "tests/window/window_fixture.h"
#include "window/accessible_text.h"
#include "window/results_text.h"

namespace cintrelle {
namespace {

using testing_support::DesignStateTest;
using testing_support::WindowTest;
using StaleMarksTest = WindowTest;

// The roles of the boxes marked now, in the order of the written ones.
std::vector<std::string> Marked(CalculatorWindow& w) {
  std::vector<std::string> marked;
  for (const auto& [member, name] : testing_support::kWrittenBoxes) {
    const EditBox& box = w.*member;
    EXPECT_EQ(box.GetColor() == kSilver, box.Stale()) << name;
    if (box.Stale()) marked.emplace_back(name);
  }
  // No other box is ever marked.
  for (const auto& [member, name] : testing_support::kInputBoxes) {
    EXPECT_FALSE((w.*member).Stale()) << name;
  }
  return marked;
}

const std::vector<std::string> kAll = {
    "recommended_dies", "bending_force",      "minimum_flange",   "bend_deduction",
    "punch_depth",      "angular_correction", "deformation_rate", "thickness_reduction"};
const std::vector<std::string> kNone;

TEST_F(StaleMarksTest, EachReadInputMarksEveryWrittenBoxUntilItsTextComesBack) {
  for (const auto& [input, name] : testing_support::kInputBoxes) {
    EditBox& edited = w.*input;
    const std::string shown = edited.Text();
    // Set without its handler: typing the die or the length recalculates.
    edited.SetTextSilently(shown + "1");
    EXPECT_EQ(Marked(w), kAll) << name;
    edited.SetTextSilently(shown);
    EXPECT_EQ(Marked(w), kNone) << name;
  }
}

TEST_F(StaleMarksTest, TypedInputsMarkTheFiguresUntilEnter) {
  w.thickness.UserEdit("12");
  w.yield_strength.UserEdit("355");
  EXPECT_EQ(Marked(w), kAll);
  EXPECT_EQ(w.bending_force.Text(), "9");
  EXPECT_EQ(w.bending_force.TextColor(), kBlack);
  // The colour the recalculation gave waits under the mark.
  EXPECT_EQ(w.deformation_rate.OwnColor(), kRed);
  w.PressEnter();
  EXPECT_EQ(Marked(w), kNone);
  EXPECT_EQ(w.recommended_dies.Text(), "100 - 125");
  EXPECT_EQ(w.bending_force.TextColor(), kWhite);
  EXPECT_EQ(w.bending_force.GetColor(), kRed);
}

TEST_F(StaleMarksTest, AFigureTypedOverAResultMarksThatBoxAlone) {
  w.bending_force.UserEdit("99");
  EXPECT_EQ(Marked(w), std::vector<std::string>{"bending_force"});
  w.bending_force.UserEdit("9");
  EXPECT_EQ(Marked(w), kNone);
  w.recommended_dies.UserEdit("");
  EXPECT_EQ(Marked(w), std::vector<std::string>{"recommended_dies"});
  w.PressEnter();
  EXPECT_EQ(Marked(w), kNone);
  EXPECT_EQ(w.recommended_dies.Text(), "6 - 8");
}

TEST_F(StaleMarksTest, AFailedRunKeepsTheLastSuccessfulOneAsReference) {
  w.thickness.UserEdit("2");
  w.PressEnter();
  w.thickness.UserEdit("abc");
  w.PressEnter();
  EXPECT_EQ(Errors().size(), 1U);
  EXPECT_EQ(Marked(w), kAll);
  // Back to the text of the last success, not of start-up.
  w.thickness.UserEdit("1");
  EXPECT_EQ(Marked(w), kAll);
  w.thickness.UserEdit("2");
  EXPECT_EQ(Marked(w), kNone);
}

TEST_F(StaleMarksTest, AFailedTableDieWritesItsRadiusAndMarksAsTheTextsSay) {
  w.elongation.UserEdit("x");
  w.chosen_die.UserEdit("16");
  EXPECT_EQ(Errors().size(), 1U);
  EXPECT_EQ(w.inner_radius.Text(), "2.6");
  EXPECT_EQ(Marked(w), kAll);
}

TEST_F(DesignStateTest, NothingIsMarkedBeforeAnyRecalculationSucceeds) {
  w.thickness.UserEdit("12");
  w.bending_force.UserEdit("1");
  EXPECT_EQ(Marked(w), kNone);
}

TEST_F(StaleMarksTest, TheCopyAndAssistiveTechnologiesSayWhy) {
  w.bending_force.UserEdit("1331");
  const std::string text = ResultsText(w);
  EXPECT_NE(text.find("FORCE de PLIAGE\t1331\tTonnes\tpérimé : une entrée a changé depuis le "
                      "calcul (Entrée pour recalculer)\n"),
            std::string::npos)
      << text;
  // The rate's red warning is under the mark only where it is marked.
  EXPECT_NE(text.find("Taux de déformation\t33\t%\tFond rouge"), std::string::npos) << text;
  EXPECT_EQ(AccessibleDescription("Ed_force", w.bending_force.GetColor()),
            "périmé : une entrée a changé depuis le calcul (Entrée pour recalculer)");
  EXPECT_EQ(AccessibleDescription("Ed_tdef", kSilver),
            "périmé : une entrée a changé depuis le calcul (Entrée pour recalculer) Un fond rouge "
            "indique une rupture possible au pliage");
}

// The scratch windows of the chart and the command line start with no
// memory of a recalculation.
TEST(StaleMarksMemory, ForgettingUnmarksEveryBox) {
  testing_support::RecordingErrorBox box;
  Application app{box, "projet_cintrelle"};
  CalculatorWindow w{app};
  StartUp(w);
  w.thickness.SetTextSilently("3");
  EXPECT_EQ(Marked(w), kAll);
  w.stale_marks.Forget(w);
  EXPECT_EQ(Marked(w), kNone);
  w.thickness.SetTextSilently("4");
  EXPECT_EQ(Marked(w), kNone);
}

}  // namespace
}  // namespace cintrelle
