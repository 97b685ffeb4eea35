/*
 * Drives the load check dialog without showing it: a test edits the window's boxes, builds the
 * dialog on the window, its number format and a small shop, makes choices by index, then compares
 * the texts and colours that come back. Choices and a typed Rm take effect at once, while edits
 * made in the window after the dialog is built are followed by Refresh before the result is read.
 * The dialog yields either a check with its lines and verdict, or an error text and no check. The
 * last tests cover the two menu shortcuts and that the window stays untouched.
 */
#include "window/load_check_dialog.h"
#include "tests/window/window_fixture.h"
#include "texts/catalogue.h"
#include "window/command_table.h"
#include "window/results_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cintrelle {
namespace {

// Row order matters, since tests choose by position. A press gives its name, tonnes, useful length
// in mm and margin in %; a die its name, V, angle and admissible t/m; a punch ends with its angle
// and t/m. The second press leaves its margin blank.
Shop TwoPressesShop() {
  Shop shop;
  shop.Rows(ShopTable::kPresses) = {{"PPE 100", "100", "3100", "20"}, {"Petite", "35", "1250", ""}};
  shop.Rows(ShopTable::kDies) = {{"V16 88°", "16", "88", "60"}, {"V25", "25", "88", "80"}};
  shop.Rows(ShopTable::kPunches) = {{"P88", "0.8", "88", "100"}};
  shop.Rows(ShopTable::kShopMaterials) = {{"Inox maison", "250", "600", "720", "", ""}};
  return shop;
}

// The check shown; an empty one when there is none.
LoadCheck CheckOf(const LoadCheckDialog& dialog) {
  const LoadCheck* check = dialog.Check();
  // A failed check then shows up as an ordinary mismatch in the calling test, not as a read
  // through a null pointer.
  return check == nullptr ? LoadCheck{} : *check;
}

class LoadCheckDialogTest : public testing_support::WindowTest {
 protected:
  // The die is edited last, although it is the second argument, so that its edit finds the new
  // thickness and length already in their boxes.
  void Bend(std::string thickness, std::string die, std::string length) {
    w.thickness.UserEdit(std::move(thickness));
    w.bent_length.UserEdit(std::move(length));
    w.chosen_die.UserEdit(std::move(die));
  }
};

// Entry 0 of a list stands for no explicit choice, so index 1 is the shop's first row. Materials
// differ: S235JR comes before the shop's own, which closes the list.
TEST_F(LoadCheckDialogTest, OffersTheShopsToolsAfterNone) {
  const LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  EXPECT_EQ(dialog.PressChoices(), (std::vector<std::string>{"aucun", "PPE 100", "Petite"}));
  EXPECT_EQ(dialog.DieChoices(),
            (std::vector<std::string>{"celle du vé choisi", "V16 88°", "V25"}));
  EXPECT_EQ(dialog.PunchChoices(), (std::vector<std::string>{"aucun", "P88"}));
  const std::vector<std::string> materials = dialog.MaterialChoices();
  EXPECT_EQ(materials.front(), "aucun (Rm saisie)");
  EXPECT_EQ(materials[1], "S235JR");
  EXPECT_EQ(materials.back(), "Inox maison");
}

// Each line in words and colour, in the check's order.
TEST_F(LoadCheckDialogTest, ShowsEachCheckInWordsAndColour) {
  Bend("2", "16", "3000");
  w.yield_strength.UserEdit("230");
  LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  dialog.ChoosePress(1);
  // Three times the length and 750/450 of the Rm of the 16.2 t case below give five times its
  // force: 16.28 × 5 = 81.4 t. That lies between 80 t, the press's 100 t less 20 %, and 100 t.
  dialog.TypeRm("750");
  const std::vector<LoadCheckDialog::Line> lines = dialog.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].state, "attention");
  EXPECT_EQ(lines[0].color, kCheckOrange);
  EXPECT_EQ(lines[0].sentence, "Presse PPE 100 : 81.4 t dans la marge de 20 % (80 t à 100 t)");
  EXPECT_EQ(lines[1].state, "correct");
  EXPECT_EQ(lines[1].color, kCheckGreen);
  // No punch is chosen, so its line is unknown; the verdict is still the press's "attention".
  EXPECT_EQ(lines[3].state, "inconnu");
  EXPECT_EQ(lines[3].color, kGray);
  EXPECT_EQ(dialog.Verdict().state, "attention");
  // The same 81.4 t now meets a 35 t press, and 3000 mm its 1250 mm.
  dialog.ChoosePress(2);
  EXPECT_EQ(dialog.Lines()[0].state, "dépassé");
  EXPECT_EQ(dialog.Lines()[0].color, kRed);
  EXPECT_EQ(dialog.Lines()[1].sentence, "Longueur utile : 3000 mm pliés, au-delà de 1250 mm");
}

// Not modal: a new thickness or die in the window, and Refresh, and the
// check follows; the die of the window's V by default follows it too.
TEST_F(LoadCheckDialogTest, FollowsTheWindowsBoxes) {
  Bend("2", "16", "1000");
  LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  dialog.TypeRm("450");
  EXPECT_EQ(CheckOf(dialog).held_force, "16.2");
  EXPECT_EQ(CheckOf(dialog).die, "V16 88°");
  Bend("3", "25", "1000");
  dialog.Refresh();
  // Force grows with the square of the thickness and falls with the V: 16.28 × 9/4 × 16/25 =
  // 23.44, shown as 23.4.
  EXPECT_EQ(CheckOf(dialog).held_force, "23.4");
  EXPECT_EQ(CheckOf(dialog).die, "V25");
  dialog.ChooseDie(1);
  Bend("2", "16", "1000");
  dialog.Refresh();
  EXPECT_EQ(CheckOf(dialog).die, "V16 88°");
  // The radius is not read: the view need not follow it.
  for (EditBox WindowFields::*followed : kLoadCheckFollowed) {
    EXPECT_NE(followed, &WindowFields::inner_radius);
  }
}

// A typed Rm wins over the material's; clearing it gives the material's back.
TEST_F(LoadCheckDialogTest, RmTypedWinsOverTheMaterials) {
  Bend("2", "16", "1000");
  LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  const std::vector<std::string> materials = dialog.MaterialChoices();
  // The last choice is the shop's own material; of its 600 and 720, the check takes 720.
  dialog.ChooseMaterial(materials.size() - 1);
  EXPECT_EQ(CheckOf(dialog).rm, "720");
  dialog.TypeRm("500");
  EXPECT_EQ(CheckOf(dialog).rm, "500");
  dialog.TypeRm("");
  EXPECT_EQ(CheckOf(dialog).rm, "720");
}

// A text that does not read: its message, once, in place of every figure;
// in a French session, the window's "," reads and "." does not.
TEST_F(LoadCheckDialogTest, AFailureShowsTheWindowsMessageOnce) {
  // Set before the dialog is built, so that the format passed to it already has the comma.
  w.SetDecimalSeparator(",");
  LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  dialog.TypeRm("4.5");
  EXPECT_EQ(dialog.Error(), "'4.5' n'est pas une valeur en virgule flottante correcte.");
  const ErrorText& shown = dialog.ErrorShown();
  // The quoted range covers the faulty text without its quotation marks.
  EXPECT_EQ(shown.text.substr(shown.quoted_begin, shown.quoted_length), "4.5");
  EXPECT_EQ(dialog.Check(), nullptr);
  EXPECT_TRUE(dialog.Lines().empty());
  EXPECT_EQ(dialog.CopyText(), "'4.5' n'est pas une valeur en virgule flottante correcte.\n");
  dialog.TypeRm("450,5");
  EXPECT_EQ(dialog.Error(), "");
  EXPECT_EQ(CheckOf(dialog).rm, "450,5");
  // Rm reads correctly by now, so this error can only come from the window's thickness.
  w.thickness.UserEdit("abc");
  dialog.Refresh();
  EXPECT_EQ(dialog.Error(), "'abc' n'est pas une valeur en virgule flottante correcte.");
}

// Over 1000 mm the load per metre equals the force, 16.2. The force held is the one on Rm, above
// the window's 14.6. The 90° bend is no sharper than the 88° tools, and 16.2 t stays under the
// press's 80 t, so every line is correct.
TEST_F(LoadCheckDialogTest, CopiesItsRowsSeparatedByTabs) {
  Bend("2", "16", "1000");
  LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  dialog.ChoosePress(1);
  dialog.ChoosePunch(1);
  dialog.TypeRm("450");
  EXPECT_EQ(dialog.CopyText(),
            "Rm\t450\tN/mm²\n"
            "Force sur Rm\t16.2\tTonnes\n"
            "Force de la fenêtre\t14.6\tTonnes\n"
            "Force retenue\t16.2\tTonnes\n"
            "Charge par mètre\t16.2\tt/m\n"
            "correct\tPresse PPE 100 : 16.2 t pour 100 t, sous la marge de 20 % (80 t)\n"
            "correct\tLongueur utile : 1000 mm pliés sur 3100 mm\n"
            "correct\tMatrice V16 88° : 16.2 t/m pour 60 t/m admissibles, pli de 90° pour un "
            "angle de 88°\n"
            "correct\tPoinçon P88 : 16.2 t/m pour 100 t/m admissibles, pli de 90° pour un angle "
            "de 88°\n"
            "Verdict\tcorrect\n"
            "Note\tLa force de la fenêtre, sur Re (14.6 t), sous-estime ce matériau : 16.2 t sur "
            "Rm\n"
            "Note\tMatrice de l'atelier pour le vé 16 : V16 88°\n"
            "Matrices qui conviennent\tV16 88°\n");
}

// The menu's two commands: their own shortcuts, none of the window's
// (Ctrl+Shift+C, Ctrl+P, Ctrl+D).
TEST(ShopCommands, TakeShortcutsOfTheirOwn) {
  const CommandEntry& load_check = CommandOf(CommandId::kLoadCheck);
  const CommandEntry& shop = CommandOf(CommandId::kShop);
  EXPECT_EQ(texts::Text(texts::Language::kFrench, load_check.label), "Contrôle de charge…");
  EXPECT_EQ(texts::Text(texts::Language::kFrench, shop.label), "Atelier…");
  for (const CommandEntry* command : {&load_check, &shop}) {
    const char key = command->keys[0].letter;
    // Letters are compared without their modifiers, which is stricter than comparing whole
    // shortcuts.
    EXPECT_TRUE(key != 'C' && key != 'P' && key != 'D');
  }
  // Exactly one of the two uses Shift, which keeps them apart even on the same letter.
  EXPECT_NE(load_check.keys[0].shift, shop.keys[0].shift);
}

// The window itself is left as it was: the dialog reads, never writes.
TEST_F(LoadCheckDialogTest, LeavesTheWindowAsItWas) {
  Bend("2", "16", "1000");
  // Taken after Bend, whose edits change the results themselves, so any later difference would
  // come from the dialog.
  const std::string before = ResultsText(w);
  LoadCheckDialog dialog(w, w.Format(), TwoPressesShop());
  dialog.TypeRm("750");
  dialog.ChoosePress(2);
  EXPECT_EQ(ResultsText(w), before);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace cintrelle
