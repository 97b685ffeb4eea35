// The bending chart from the tensile strength: each cell's force on Rm, the
// rest the recalculation's, and the foot saying which rule and which Rm.
#include <gtest/gtest.h>

#include "calc/cut_text.h"
#include "calc/press_load.h"
#include "tests/window/window_fixture.h"
#include "window/bending_chart.h"

namespace cintrelle {
namespace {

using ChartRuleTest = testing_support::WindowTest;

TEST_F(ChartRuleTest, WithoutTheChoiceTheFootSaysTheWindowsRule) {
  const BendingChart chart = ComputeBendingChart(w, w.Format());
  EXPECT_EQ(
      chart.footer,
      "La force est calculée à partir de la limite d'élasticité Re : F = Re × e² × L / (4 V).");
}

TEST_F(ChartRuleTest, EachCellTheForceOnRmCutToWholeTonnes) {
  w.SetDecimalSeparator(",");
  w.bent_length.SetTextSilently("3000");
  const BendingChart re = ComputeBendingChart(w, w.Format());
  const BendingChart rm = ComputeBendingChart(w, w.Format(), {true, "750,5"});
  EXPECT_EQ(rm.footer,
            "La force est calculée à partir de la résistance à la traction Rm = 750,5 N/mm² : "
            "F = 1,42 × Rm × e² × L / V.");
  ASSERT_EQ(rm.cells.size(), re.cells.size());
  for (std::size_t t = 0; t < rm.cells.size(); ++t) {
    for (std::size_t d = 0; d < rm.cells[t].size(); ++d) {
      const Real force = TensileForce(750.5L, ReadReal(rm.thicknesses[t], w.Format()), 3000,
                                      ReadInteger(rm.dies[d]));
      EXPECT_EQ(rm.cells[t][d].force, CutText(force, 1, w.Format()));
      EXPECT_EQ(rm.cells[t][d].red, force >= 50);
      EXPECT_EQ(rm.cells[t][d].recommended, re.cells[t][d].recommended);
    }
  }
  EXPECT_EQ(rm.radii, re.radii);
  EXPECT_EQ(rm.flanges, re.flanges);
  // 2 mm on 16: 81.4 t on Rm 750.5 against 44 on Re.
  EXPECT_EQ(rm.cells[5][4].force, "81");
  EXPECT_TRUE(rm.cells[5][4].red);
  EXPECT_EQ(re.cells[5][4].force, "44");
}

TEST_F(ChartRuleTest, AnRmThatDoesNotReadIsTheWindowsMessage) {
  try {
    ComputeBendingChart(w, w.Format(), {true, "abc"});
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "'abc' n'est pas une valeur en virgule flottante correcte");
  }
}

}  // namespace
}  // namespace cintrelle
