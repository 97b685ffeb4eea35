// What every printed page shares, on a recording canvas
// (tests/window/recording_canvas.h): a text fitted to its cell, a text cut
// in its middle, the line of the window's figures.
#include "window/page_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/program_identity.h"
#include "tests/support/row_name.h"
#include "tests/window/recording_canvas.h"

namespace cintrelle {
namespace {

using testing_support::Drawn;
using testing_support::RecordingCanvas;

TextStyle Size(double size) {
  TextStyle style;
  style.size = size;
  return style;
}

// On the recording canvas a character is half an em: 10 characters of size
// 20 are 100 wide.
TEST(DrawFittedTest, ATextThatFitsKeepsItsSizeAndOneTooWideIsNarrowedToTheRoom) {
  RecordingCanvas canvas;
  const PageBox cell{100, 50, 116, 40};  // 100 of room within a padding of 8
  DrawFitted(canvas, cell, "0123456789", Size(20), 8);
  DrawFitted(canvas, cell, "01234567890123456789", Size(20), 8);
  DrawFitted(canvas, cell, "0123", Size(20), 8, kLeftAligned);
  const std::vector<Drawn> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 3u);
  for (const Drawn& t : texts) EXPECT_EQ(t.box, (PageBox{108, 50, 100, 40})) << t.text;
  EXPECT_EQ(texts[0].style.narrowing.from, 0);
  EXPECT_EQ(canvas.TextWidth(texts[1].text, texts[1].style), 100);
  EXPECT_EQ(RecordingCanvas::SetSize(texts[1].style), 10);
  EXPECT_EQ(texts[0].place.across, Across::kCentre);
  EXPECT_EQ(texts[2].place.across, Across::kStart);
}

struct CutRow {
  const char* name;
  std::string text;
  double width;  // in characters of the recording canvas's face
  std::string cut;
};

void PrintTo(const CutRow& row, std::ostream* out) { *out << row.name; }

class CutInItsMiddleTest : public ::testing::TestWithParam<CutRow> {};

// Whole characters go, as many from each end, the end keeping one fewer
// when the number kept is odd; never half an "é" or a "€".
TEST_P(CutInItsMiddleTest, KeepsTheEndsOfTheText) {
  RecordingCanvas canvas;
  const std::string cut = canvas.CutInItsMiddle(GetParam().text, Size(2), GetParam().width);
  EXPECT_EQ(cut, GetParam().cut);
  EXPECT_LE(canvas.TextWidth(cut, Size(2)), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Rows, CutInItsMiddleTest,
                         ::testing::Values(CutRow{"Fits", "1000", 4, "1000"},
                                           CutRow{"Even", "123456789", 7, "123…789"},
                                           CutRow{"Odd", "123456789", 6, "123…89"},
                                           CutRow{"Accents", "éééééàààààà", 7, "ééé…ààà"},
                                           CutRow{"Euros", "€€€€€$$$$$", 5, "€€…$$"},
                                           CutRow{"BeyondTheBasicPlane", "𝟙𝟚𝟛𝟜𝟝𝟞𝟟", 5, "𝟙𝟚…𝟞𝟟"},
                                           CutRow{"NothingKept", "123456", 1, "…"}),
                         testing_support::RowName());

PageFigure Figure(const std::string& before, const std::string& text, const std::string& after) {
  return {before, text, after};
}

TEST(FigureLineTest, FiguresThatFitStandOnOneTextFiveBlanksApart) {
  RecordingCanvas canvas;
  const PageFigure figures[] = {Figure("Re ", "235", " N/mm²"), Figure("A% ", "33", " %")};
  PaintFigureLine(canvas, {0, 0, 1000, 60}, figures, Size(10));
  ASSERT_EQ(canvas.All().size(), 1u);
  EXPECT_EQ(canvas.All()[0].text, "Re 235 N/mm²     A% 33 %");
  EXPECT_EQ(canvas.All()[0].box, (PageBox{0, 0, 1000, 60}));
  EXPECT_FALSE(canvas.All()[0].place.overflow);
}

// A figure wider than its share is cut in its middle to it; the ones that
// are narrower keep their text whole; every figure keeps its caption and
// unit, and none runs past the line's end or into the next.
TEST(FigureLineTest, ALongFigureIsCutInItsMiddleAndTheOthersStayWhole) {
  RecordingCanvas canvas;
  const std::string zeros(200, '0');
  const PageFigure figures[] = {Figure("Re ", "235." + zeros + "1", " N/mm²"),
                                Figure("A% ", "33", " %"),
                                Figure("Angle du pli ", "90." + zeros + "3", " d°")};
  const PageBox line{120, 180, 1000, 60};
  PaintFigureLine(canvas, line, figures, Size(10));
  const std::vector<Drawn> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "A% 33 %");
  double end = line.left;
  const double gap = canvas.TextWidth("     ", Size(10));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Drawn& t = texts[i];
    // Five blanks apart, as when they stand whole.
    EXPECT_NEAR(t.box.left, i == 0 ? line.left : end + gap, 1e-9) << t.text;
    EXPECT_LE(canvas.TextWidth(t.text, t.style), t.box.width + 1e-9) << t.text;
    EXPECT_TRUE(t.place.overflow);
    end = t.box.Right();
    EXPECT_EQ(t.text.rfind(figures[i].before, 0), 0u) << t.text;
    EXPECT_EQ(t.text.substr(t.text.size() - figures[i].after.size()), figures[i].after);
  }
  EXPECT_LE(end, line.Right() + 1e-9);
  EXPECT_NE(texts[0].text.find("235.0"), std::string::npos);
  EXPECT_NE(texts[0].text.find("0…0"), std::string::npos) << texts[0].text;
  EXPECT_NE(texts[0].text.find("01 N/mm²"), std::string::npos) << texts[0].text;
  // The two long ones share alike what the short one leaves.
  EXPECT_DOUBLE_EQ(texts[0].box.width, texts[2].box.width);
}

TEST(PageFigureTest, ABoxsFigureIsItsCaptionTextAndUnit) {
  EXPECT_EQ(BoxFigure(&WindowFields::yield_strength, "235"), "Re 235 N/mm²");
  EXPECT_EQ(BoxFigure(&WindowFields::bend_angle, "90"), "Angle du pli 90 d°");
  const PageFigure figure = PageFigureOf(&WindowFields::thickness, "2");
  EXPECT_EQ(figure.before, "Epaisseur ");
  EXPECT_EQ(figure.after, " mm");
}

// Every page's header and footer: the sheet white first, the title, the
// figures under it, the rule and the program's version at the foot.
TEST(PageFrameTest, TheSheetIsWhiteFirstAndTheFootNamesTheProgram) {
  RecordingCanvas canvas;
  const PageFigure figures[] = {Figure("Re ", "235", " N/mm²")};
  PaintPageHeader(canvas, "Titre", figures);
  PaintPageFooter(canvas, "Note");
  ASSERT_GE(canvas.All().size(), 5u);
  EXPECT_EQ(canvas.All()[0].kind, Drawn::Kind::kFill);
  EXPECT_EQ(canvas.All()[0].box, (PageBox{0, 0, kPageWidthUnits, kPageHeightUnits}));
  EXPECT_EQ(canvas.All()[0].color, kWhite);
  const Drawn* title = canvas.FindText("Titre");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->style.bold);
  const Drawn* version = canvas.FindText("Calculateur de pliage " CINTRELLE_VERSION);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->place.across, Across::kEnd);
  EXPECT_EQ(version->box.Right(), kPageRight);
  EXPECT_NE(canvas.FindText("Note"), nullptr);
}

}  // namespace
}  // namespace cintrelle
