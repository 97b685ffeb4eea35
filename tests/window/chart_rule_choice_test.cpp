// The chart dialog's choice of rule: the window's own chart when it is left
// alone, the force from Rm typed or a material's, a typed Rm winning, and a
// bad Rm said once with no chart to print.
#include "window/chart_rule_choice.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cintrelle {
namespace {

using ChartRuleChoiceTest = testing_support::WindowTest;

std::vector<std::string> Forces(const BendingChart& chart) {
  std::vector<std::string> forces;
  for (const auto& row : chart.cells) {
    for (const ChartCell& cell : row) forces.push_back(cell.force + (cell.red ? "!" : ""));
  }
  return forces;
}

std::size_t MaterialAt(const ChartRuleChoice& choice, const std::string& name) {
  const std::vector<std::string> names = choice.MaterialChoices();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  return 0;
}

TEST_F(ChartRuleChoiceTest, LeftAloneItIsTheWindowsChart) {
  w.bent_length.SetTextSilently("3000");
  ChartRuleChoice choice(w, w.Format());
  const BendingChart before = ComputeBendingChart(w, w.Format());
  ASSERT_NE(choice.Chart(), nullptr);
  EXPECT_FALSE(choice.TensileChosen());
  EXPECT_EQ(Forces(*choice.Chart()), Forces(before));
  EXPECT_EQ(choice.Chart()->footer, before.footer);
  // A material or an Rm typed change nothing while the window's rule holds.
  choice.ChooseMaterial(MaterialAt(choice, "1.4301"));
  choice.TypeRm("abc");
  ASSERT_NE(choice.Chart(), nullptr);
  EXPECT_EQ(Forces(*choice.Chart()), Forces(before));
}

TEST_F(ChartRuleChoiceTest, TheMaterialsUpperBoundOrTheRmTyped) {
  w.bent_length.SetTextSilently("3000");
  ChartRuleChoice choice(w, w.Format());
  EXPECT_EQ(choice.RuleChoices(), (std::vector<std::string>{"celle de la fenêtre (Re)",
                                                            "sur la résistance à la traction Rm"}));
  choice.ChooseRule(1);
  choice.ChooseMaterial(MaterialAt(choice, "1.4301"));
  ASSERT_NE(choice.Chart(), nullptr) << choice.Error().text;
  const BendingChart stainless = ComputeBendingChart(w, w.Format(), {true, "750"});
  EXPECT_EQ(Forces(*choice.Chart()), Forces(stainless));
  EXPECT_EQ(choice.Chart()->footer, stainless.footer);
  EXPECT_NE(Forces(stainless), Forces(ComputeBendingChart(w, w.Format())));
  choice.TypeRm("450");
  EXPECT_EQ(Forces(*choice.Chart()), Forces(ComputeBendingChart(w, w.Format(), {true, "450"})));
  choice.TypeRm("");
  EXPECT_EQ(Forces(*choice.Chart()), Forces(stainless));
  choice.ChooseRule(0);
  EXPECT_EQ(Forces(*choice.Chart()), Forces(ComputeBendingChart(w, w.Format())));
}

// In a French session, "," reads and "." does not: the window's message.
TEST_F(ChartRuleChoiceTest, ABadRmIsSaidWithNoChart) {
  w.SetDecimalSeparator(",");
  ChartRuleChoice choice(w, w.Format());
  choice.ChooseRule(1);
  choice.TypeRm("4.5");
  EXPECT_EQ(choice.Chart(), nullptr);
  EXPECT_EQ(choice.Error().text, "'4.5' n'est pas une valeur en virgule flottante correcte.");
  EXPECT_EQ(choice.Error().text.substr(choice.Error().quoted_begin, choice.Error().quoted_length),
            "4.5");
  choice.TypeRm("450,5");
  ASSERT_NE(choice.Chart(), nullptr);
  EXPECT_EQ(choice.Error().text, "");
  choice.TypeRm("");
  EXPECT_EQ(choice.Chart(), nullptr);
  EXPECT_FALSE(choice.Error().text.empty());
}

}  // namespace
}  // namespace cintrelle
