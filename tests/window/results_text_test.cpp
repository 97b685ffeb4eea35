// The results as the clipboard gets them.
#include "window/results_text.h"

#include <gtest/gtest.h>

#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::WindowTest;
using ResultsTextTest = WindowTest;

// Each line is name, value and unit separated by tabs. A fourth column appears only for a figure
// on red, here the rate, since 33.3 is not below 33.
TEST_F(ResultsTextTest, TheStartUpWindowLineByLineInputsFirstTheRedOneMarked) {
  EXPECT_EQ(ResultsText(w),
            "Epaisseur\t1\tmm\n"
            "Angle du pli\t90\td°\n"
            "Longueur pliée\t1000\tmm\n"
            "Re\t235\tN/mm²\n"
            "A%\t33\t%\n"
            "Vé choisi\t6\tmm\n"
            "Rayon interieur Ri\t1\tmm\n"
            "Vés recommandés\t6 - 8\tmm\n"
            "FORCE de PLIAGE\t9\tTonnes\n"
            "Bord minimum b\t4.2\tmm\n"
            "DeltaL\t-1.9\tmm\n"
            "PROFONDEUR DE PLIAGE\t2.17\tmm\n"
            "Correction angulaire\t-0.02\tmm.d°\n"
            "Taux de déformation\t33\t%\tFond rouge : taux de déformation égal ou supérieur à A%.\n"
            "Reduction de l'épaisseur\t2.9\t%\n");
}

// The force is 235 x 100 / (4 x 80) = 73.4, so it shows 73 and carries the note for 50 tonnes or
// more.
TEST_F(ResultsTextTest, FiguresAsShownWithTheWindowsSeparator) {
  w.SetDecimalSeparator(",");
  w.thickness.UserEdit("10");
  w.chosen_die.UserEdit("80");
  const std::string text = ResultsText(w);
  EXPECT_NE(text.find("FORCE de PLIAGE\t73\tTonnes\tFond rouge : force de 50 tonnes ou plus.\n"),
            std::string::npos)
      << text;
  // The flange is 80 / √2 = 56.56, cut to one decimal and written with the comma. The whole text
  // is printed on failure, because a failed search alone would not show what was there.
  EXPECT_NE(text.find("Bord minimum b\t56,5\tmm\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace cintrelle
