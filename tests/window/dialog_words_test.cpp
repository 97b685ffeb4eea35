// The dialogs' own words in the window's language: in French, what they
// always said; in English, nothing French, and le développé's figures and
// names following a switch of the window's language while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/french_words.h"
#include "tests/window/window_fixture.h"
#include "window/chart_dialog_text.h"
#include "window/flat_length_dialog.h"

namespace cintrelle {
namespace {

using testing_support::FrenchIn;
using texts::Language;

std::vector<std::string> ChartWords(Language language) {
  const chart_dialog::Words w = chart_dialog::WordsIn(language);
  return {w.title,      w.preview_name,    w.preview_description,
          w.print,      w.save_as_pdf,     w.close,
          w.save_title, w.pdf_filter_name, chart_dialog::CannotSave("/tmp/a.pdf", language)};
}

std::vector<std::string> FlatLengthDialogWords(Language language) {
  const FlatLengthWords w = FlatLengthWordsIn(language);
  return {w.title,
          w.description,
          w.add_flange,
          w.add_flange_hint,
          w.remove_flange,
          w.remove_flange_hint,
          w.copy,
          w.copy_hint,
          w.print,
          w.save,
          w.close,
          w.total_caption,
          w.profile_name,
          w.dimension_unit,
          w.angle_unit,
          w.direction_caption,
          w.save_title,
          w.pdf_filter_name,
          w.printer_failure,
          SaveFailureText("/tmp/a.pdf", language)};
}

TEST(DialogWords, InFrenchAsTheyWere) {
  EXPECT_EQ(ChartWords(Language::kFrench),
            (std::vector<std::string>{
                "Abaque de pliage", "Aperçu de l'abaque de pliage",
                "La page telle qu'elle sera imprimée : forces de pliage par épaisseur et par vé.",
                "Imprimer…", "Enregistrer en PDF…", "Fermer", "Enregistrer l'abaque en PDF",
                "Documents PDF", "Impossible d'enregistrer « /tmp/a.pdf »."}));
  EXPECT_EQ(chart_dialog::WordsIn(Language::kFrench).suggested_file, "abaque_de_pliage.pdf");
  EXPECT_EQ(
      FlatLengthDialogWords(Language::kFrench),
      (std::vector<std::string>{
          "Développé",
          "Longueur à plat d'une pièce de plusieurs plis, sur l'épaisseur, le vé et le rayon de "
          "la fenêtre.",
          "Ajouter une cote",
          "Ajoute un pli et une cote après la cote en cours (Inser ou Ctrl++).",
          "Supprimer la cote",
          "Supprime la cote en cours et son pli (Ctrl+-) ; une pièce garde au moins deux cotes.",
          "Copier",
          "Copie les cotes, les plis et le développé, une ligne par ligne, séparés par des "
          "tabulations.",
          "Imprimer…",
          "Enregistrer en PDF…",
          "Fermer",
          "Développé :",
          "Profil de la pièce",
          "mm",
          "d°",
          "sens",
          "Enregistrer le développé en PDF",
          "Documents PDF",
          "L'imprimante n'a pas pu être utilisée.",
          "Impossible d'enregistrer « /tmp/a.pdf »."}));
  EXPECT_EQ(FlatLengthWordsIn(Language::kFrench).suggested_file, "developpe.pdf");
}

TEST(DialogWords, InEnglishNoneIsFrench) {
  for (const std::vector<std::string>& words :
       {ChartWords(Language::kEnglish), FlatLengthDialogWords(Language::kEnglish)}) {
    for (const std::string& word : words) EXPECT_EQ(FrenchIn(word), "") << word;
  }
  EXPECT_EQ(chart_dialog::WordsIn(Language::kEnglish).title, "Bending chart");
  EXPECT_EQ(FlatLengthWordsIn(Language::kEnglish).title, "Flat blank length");
  // A file name the save dialog offers, in plain letters.
  EXPECT_EQ(chart_dialog::WordsIn(Language::kEnglish).suggested_file, "bending_chart.pdf");
  EXPECT_EQ(FlatLengthWordsIn(Language::kEnglish).suggested_file, "flat_blank.pdf");
}

TEST(DialogWords, EveryRowOfTheFlatLengthIsNamedInEnglish) {
  const auto flange = FlatLengthDialogModel::FlangeTextsOf(2, Language::kEnglish);
  EXPECT_EQ(flange.caption, "Flange 3");
  EXPECT_EQ(flange.name, "Flange 3 (mm)");
  const auto bend = FlatLengthDialogModel::BendTextsOf(1, Language::kEnglish);
  EXPECT_EQ(bend.caption, "Bend 2");
  EXPECT_EQ(bend.description,
            "Angle between the two inner faces of bend 2, between flanges 2 and 3");
  for (const std::string& text :
       {flange.description, bend.name, bend.direction_name, bend.direction_description}) {
    EXPECT_EQ(FrenchIn(text), "") << text;
  }
}

class FlatLengthLanguageTest : public testing_support::WindowTest {};

// The model reads the window's language each time: a switch while the
// dialog is open changes what it says next, and back again.
TEST_F(FlatLengthLanguageTest, FollowsTheWindowsLanguage) {
  w.thickness.UserEdit("2");
  w.chosen_die.UserEdit("16");
  FlatLengthDialogModel model(w);
  const auto said = [&model] {
    return std::vector<std::string>{model.FiguresLine(), model.FiguresName(),
                                    model.DeductionName(0), model.TotalName(),
                                    model.ProfileDescription("")};
  };
  const std::vector<std::string> french = said();
  EXPECT_EQ(french[2], "DeltaL du pli 1 : -4 mm");
  app.SetLanguage(Language::kEnglish);
  const std::vector<std::string> english = said();
  EXPECT_EQ(english[0], "Window: Thickness 2 mm, Chosen V-die 16 mm, Inner radius Ri 2.6 mm");
  EXPECT_EQ(english[2], "DeltaL of bend 1: -4 mm");
  EXPECT_EQ(english[3], "Flat length: 95.9 mm");
  EXPECT_EQ(english[4], "Profile to scale: flanges of 50 and 50 mm; bends of 90 deg up.");
  for (const std::string& text : english) EXPECT_EQ(FrenchIn(text), "") << text;
  model.TypeDimension(0, "x");
  EXPECT_EQ(model.DeductionName(0), "DeltaL of bend 1: no result");
  EXPECT_EQ(model.ProfileDescription(""), "No profile: an input is not valid.");
  model.TypeDimension(0, "50");
  app.SetLanguage(Language::kFrench);
  EXPECT_EQ(said(), french);
}

}  // namespace
}  // namespace cintrelle
