// The change notification, the spinners and the error box, on bare fields.
#include "window/fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "tests/support/row_name.h"
#include "tests/window/window_fixture.h"

namespace cintrelle {
namespace {

using testing_support::RecordingErrorBox;
using Strings = std::vector<std::string>;

class CountingView : public EditView {
 public:
  void TextWritten() override { ++texts; }
  void ColorWritten() override { ++colors; }
  int texts = 0;
  int colors = 0;
};

class Fields : public testing::Test {
 protected:
  RecordingErrorBox box;
  Application app{box, "projet_cintrelle"};
  Form form{app};
  EditBox edit{form, "6", kBlack};
  CountingView view;
  Strings seen;  // the text in place each time the handler ran

  void SetUp() override {
    edit.SetView(&view);
    edit.OnChange = [this] { seen.push_back(edit.Text()); };
  }
};

TEST_F(Fields, AnEqualTextChangesNothingAndADifferentOneNotifiesOnceInsideTheWrite) {
  edit.SetText("6");
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(view.texts, 0);
  edit.SetText("06");
  EXPECT_EQ(seen, Strings{"06"});
  EXPECT_EQ(view.texts, 1);
  edit.SetText(" 06");
  EXPECT_EQ(seen, (Strings{"06", " 06"}));
}

TEST_F(Fields, AnEqualColourIsNotRepainted) {
  edit.SetColor(kBlack);
  EXPECT_EQ(view.colors, 0);
  edit.SetColor(kRed);
  EXPECT_EQ(edit.GetColor(), kRed);
  EXPECT_EQ(view.colors, 1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(Fields, EveryUserEditRunsTheHandlerWithTheEditedTextInPlace) {
  edit.UserEdit("1");
  edit.UserEdit("10");
  EXPECT_EQ(seen, (Strings{"1", "10"}));
  EXPECT_EQ(view.texts, 0);  // the screen already shows what the user typed
}

TEST_F(Fields, BeforeTheWindowShowsAFailingHandlerFailsTheWrite) {
  edit.OnChange = [] { throw DivisionByZero(); };
  EXPECT_THROW(edit.SetText("0"), DivisionByZero);
  EXPECT_EQ(edit.Text(), "0");
  EXPECT_TRUE(box.texts.empty());
}

TEST_F(Fields, OnScreenAFailingHandlerShowsItsBoxAndTheWriterGoesOn) {
  form.Show();
  edit.OnChange = [] { throw Overflow(); };
  EXPECT_NO_THROW(edit.SetText("1"));
  EXPECT_NO_THROW(edit.SetText("2"));
  EXPECT_EQ(box.texts,
            (Strings{"Débordement en virgule flottante.", "Débordement en virgule flottante."}));
  EXPECT_EQ(box.captions, (Strings{"projet_cintrelle", "projet_cintrelle"}));
}

TEST_F(Fields, AFailingUserEditIsShownAndKeepsTheTypedText) {
  edit.OnChange = [this] {
    throw ConversionError(edit.Text(), "n'est pas une valeur entière correcte");
  };
  edit.UserEdit("");
  EXPECT_EQ(box.texts, Strings{"'' n'est pas une valeur entière correcte."});
  EXPECT_EQ(box.quoted, Strings{""});
  EXPECT_EQ(edit.Text(), "");
  edit.UserEdit("x' n'est");
  EXPECT_EQ(box.quoted.back(), "x' n'est");
}

class Spinners : public testing::Test {
 protected:
  RecordingErrorBox box;
  Application app{box, "t"};
  Form form{app};
  Spinner spinner{form, false, 1, 20, 3};
  std::vector<int> clicks;  // the position each click handler read

  void SetUp() override {
    spinner.OnClick = [this](Arrow) { clicks.push_back(spinner.Position()); };
  }
};

TEST_F(Spinners, AWrittenPositionIsHeldWithinTheRangeAndRunsNothing) {
  spinner.SetPosition(0);
  EXPECT_EQ(spinner.Position(), 1);
  spinner.SetPosition(99);
  EXPECT_EQ(spinner.Position(), 20);
  spinner.SetPosition(-70000);
  EXPECT_EQ(spinner.Position(), 1);
  spinner.SetPosition(7);
  EXPECT_EQ(spinner.Position(), 7);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Spinners, APressRunsTheClickHandlerWhichDecidesWhereTheSpinnerGoes) {
  spinner.Press(Arrow::kNext);
  EXPECT_EQ(clicks, std::vector<int>{3});
  EXPECT_EQ(spinner.Stepped(Arrow::kNext), 4);
  EXPECT_EQ(spinner.Stepped(Arrow::kPrevious), 2);
  spinner.SetPosition(20);
  EXPECT_EQ(spinner.Stepped(Arrow::kNext), std::nullopt);
  spinner.SetPosition(1);
  EXPECT_EQ(spinner.Stepped(Arrow::kPrevious), std::nullopt);
}

TEST_F(Spinners, AFailingClickIsShown) {
  spinner.OnClick = [](Arrow) { throw InvalidOperation(); };
  spinner.Press(Arrow::kNext);
  EXPECT_EQ(box.texts, Strings{"Opération en virgule flottante incorrecte."});
}

TEST_F(Fields, ASilentWriteIsShownAndRunsNoHandler) {
  edit.SetTextSilently("10");
  EXPECT_EQ(edit.Text(), "10");
  EXPECT_EQ(view.texts, 1);
  EXPECT_TRUE(seen.empty());
  edit.SetTextSilently("10");
  EXPECT_EQ(view.texts, 1);
}

struct TitleRow {
  const char* name;
  const char* program_file;
  const char* title;
};
void PrintTo(const TitleRow& row, std::ostream* out) { *out << row.program_file; }

class ApplicationTitleTest : public testing::TestWithParam<TitleRow> {};

TEST_P(ApplicationTitleTest, IsTheProgramFileNameWithItsTailInLowerCase) {
  EXPECT_EQ(ApplicationTitle(GetParam().program_file), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ApplicationTitleTest,
    testing::Values(TitleRow{"Plain", "projet_cintrelle", "projet_cintrelle"},
                    TitleRow{"InAFolder", "/usr/local/bin/projet_cintrelle", "projet_cintrelle"},
                    TitleRow{"FirstLetterKept", "/opt/Projet_CINTRELLE", "Projet_cintrelle"},
                    TitleRow{"WindowsPath", "C:\\Outils\\PROJET_Cintrelle.exe", "Projet_cintrelle"},
                    TitleRow{"CutAtTheFirstDot", "./calc.v2.bin", "calc"},
                    TitleRow{"NonAsciiKept", "/x/Épure", "Épure"}),
    testing_support::RowName());

struct BoxTextRow {
  const char* name;
  std::string message;
  std::string text;
};
void PrintTo(const BoxTextRow& row, std::ostream* out) { *out << '"' << row.message << '"'; }

class ErrorBoxTextTest : public testing::TestWithParam<BoxTextRow> {};

TEST_P(ErrorBoxTextTest, AddsAFinalDotAfterALetter) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, ErrorBoxTextTest,
                         testing::Values(BoxTextRow{"Letter", "Débordement en virgule flottante",
                                                    "Débordement en virgule flottante."},
                                         BoxTextRow{"Quote", "n'est pas '", "n'est pas '"},
                                         BoxTextRow{"Dot", "fin.", "fin."},
                                         BoxTextRow{"Digit", "valeur 5", "valeur 5."},
                                         BoxTextRow{"Empty", "", ""},
                                         BoxTextRow{"NonAscii", "déjà", "déjà."}),
                         testing_support::RowName());

// The screen shows a new text before anything reacts to it, and even when the
// change handler fails.
TEST_F(Fields, TheViewIsToldOfANewTextBeforeTheChangeHandlerRuns) {
  std::vector<int> told;  // the view's notices when each handler run began
  edit.OnChange = [&] { told.push_back(view.texts); };
  edit.SetText("06");
  EXPECT_EQ(told, std::vector<int>{1});
  edit.OnChange = [] { throw DivisionByZero(); };
  EXPECT_THROW(edit.SetText("0"), DivisionByZero);
  EXPECT_EQ(view.texts, 2);
}

}  // namespace
}  // namespace cintrelle
