// The error box speaks the application's language: the same failures of the
// window, in French and in English, with the user's text quoted where the
// language's sentence puts it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/box_names.h"
#include "tests/support/recording_error_box.h"
#include "tests/support/row_name.h"
#include "texts/language.h"
#include "window/calculator_window.h"

namespace cintrelle {
namespace {

using testing_support::Box;
using texts::Language;

// Runs each row through a fresh recording box, application and window, so no failure or language
// carries over from another row. The test reaches the row's box in that window, edits it, presses
// Enter, then reads the last message, quoted text and caption that the recording box kept. The
// language is given once, when the application is built.
struct LanguageRow {
  std::string name;
  Language language;
  Box box;
  std::string typed;  // then Enter
  std::string error;
  // Only the user's text, without the sentence's own quotation marks; empty when the message
  // quotes nothing, as for a value out of range.
  std::string quoted;
};
// GoogleTest finds this overload by the row's type and prints the name instead of the row's bytes.
void PrintTo(const LanguageRow& row, std::ostream* out) { *out << row.name; }

class ErrorLanguage : public testing::TestWithParam<LanguageRow> {};

TEST_P(ErrorLanguage, ReachesTheErrorBox) {
  const LanguageRow& row = GetParam();
  testing_support::RecordingErrorBox box;
  Application app(box, "projet_cintrelle", row.language);
  CalculatorWindow w(app);
  StartUp(w);
  w.Show();
  (w.*row.box).UserEdit(row.typed);  // the die's edit recalculates by itself
  w.PressEnter();
  // Stops the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(box.texts.empty());
  // The last message and not the only one: an edit that recalculates may already have reported the
  // failure before Enter.
  EXPECT_EQ(box.texts.back(), row.error);
  EXPECT_EQ(box.quoted.back(), row.quoted);
  EXPECT_EQ(box.captions.back(), "projet_cintrelle");
  EXPECT_EQ(w.bending_force.Text(), "9");  // nothing written, in any language
}

// 181 is one past the inclusive limit; "8.0" is whole but still refused as an integer; "%1" must
// come out as typed, not be taken for a place to fill in.
INSTANTIATE_TEST_SUITE_P(
    Rows, ErrorLanguage,
    testing::Values(
        LanguageRow{"FrenchThickness", Language::kFrench, &WindowFields::thickness, "0",
                    "L'épaisseur doit être supérieure à 0 mm.", ""},
        LanguageRow{"EnglishThickness", Language::kEnglish, &WindowFields::thickness, "0",
                    "The thickness must be greater than 0 mm.", ""},
        LanguageRow{"EnglishAngle", Language::kEnglish, &WindowFields::bend_angle, "181",
                    "The bend angle must be greater than 0 and at most 180 degrees.", ""},
        LanguageRow{"EnglishElongation", Language::kEnglish, &WindowFields::elongation, "-1",
                    "The elongation A% cannot be negative.", ""},
        LanguageRow{"FrenchReal", Language::kFrench, &WindowFields::yield_strength, "12 mm",
                    "'12 mm' n'est pas une valeur en virgule flottante correcte.", "12 mm"},
        LanguageRow{"EnglishReal", Language::kEnglish, &WindowFields::yield_strength, "12 mm",
                    "'12 mm' is not a valid floating point value.", "12 mm"},
        LanguageRow{"EnglishTextLikeAMarker", Language::kEnglish, &WindowFields::thickness, "%1",
                    "'%1' is not a valid floating point value.", "%1"},
        LanguageRow{"EnglishInteger", Language::kEnglish, &WindowFields::chosen_die, "8.0",
                    "'8.0' is not a valid integer value.", "8.0"},
        LanguageRow{"EnglishOverflow", Language::kEnglish, &WindowFields::thickness, "1E4932",
                    "Floating point overflow.", ""}),
    testing_support::RowName());

}  // namespace
}  // namespace cintrelle
