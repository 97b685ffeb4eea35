// How the Win32 canvases set a text in its box, measured with the prefix's
// own Arial (or what stands for it): across and down as placed, broken at
// its blanks to the box's width, and cut off at its box only when it passes
// it and may not.
#include "win32/arial_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "win32/wide_text.h"
#include "window/page_layout.h"

namespace cintrelle::win32 {
namespace {

constexpr PageBox kBox{100, 200, 1000, 80};
constexpr char kNote[] =
    "Chaque pli suit la cote de sa ligne. Développé = somme des cotes + somme des DeltaL.";

TEST(PlaceTextTest, OneLineStandsAcrossItsBoxAsPlaced) {
  const TextStyle style = PageType(kCellPoints);
  const double width = ArialWidth(L"Ri (mm)", style.size, false);
  const SetText start = PlaceText(kBox, "Ri (mm)", style, kLeftAligned);
  const SetText centre = PlaceText(kBox, "Ri (mm)", style, kCentred);
  const SetText end = PlaceText(kBox, "Ri (mm)", style, {Across::kEnd, Down::kCentre});
  ASSERT_EQ(start.lines.size(), 1u);
  EXPECT_EQ(start.lines[0].text, L"Ri (mm)");
  EXPECT_DOUBLE_EQ(start.lines[0].x, kBox.left);
  EXPECT_NEAR(centre.lines[0].x - kBox.left, kBox.Right() - (centre.lines[0].x + width), 1e-9);
  EXPECT_NEAR(end.lines[0].x + width, kBox.Right(), 1e-9);
  // Its capitals and figures centred down the box.
  EXPECT_NEAR(start.lines[0].baseline, kBox.top + kBox.height / 2 + 0.358 * style.size, 1e-9);
  EXPECT_FALSE(start.clipped);
}

// A text made smaller to fit its cell is set at exactly the cell's width.
TEST(PlaceTextTest, ANarrowedTextTakesTheRoomItWasNarrowedTo) {
  TextStyle style = PageType(kCellPoints, true);
  const double natural = ArialWidth(L"1000000", style.size, true);
  style.narrowing = {natural, 40};
  const SetText set = PlaceText(kBox, "1000000", style, kCentred);
  EXPECT_NEAR(ArialWidth(set.lines[0].text, set.size, true), 40, 1e-9);
}

// Broken at its blanks, every line within the box, none of its words lost,
// one line's height apart; at the top, the first line's ascent from the
// box's top; at the bottom, the last line's descent from its bottom.
TEST(PlaceTextTest, AWrappedTextIsBrokenAtItsBlanksToTheBoxsWidth) {
  const TextStyle style = PageType(kNotePoints);
  const PageBox box{1800, 300, 700, 200};
  const SetText top = PlaceText(box, kNote, style, {Across::kStart, Down::kTop, true});
  ASSERT_GE(top.lines.size(), 2u);
  std::wstring joined;
  for (std::size_t i = 0; i < top.lines.size(); ++i) {
    EXPECT_LE(ArialWidth(top.lines[i].text, top.size, false), box.width) << i;
    joined += (i == 0 ? L"" : L" ") + top.lines[i].text;
    if (i > 0) {
      EXPECT_NEAR(top.lines[i].baseline - top.lines[i - 1].baseline,
                  ArialLineHeight(top.size, false), 1e-9);
    }
  }
  EXPECT_EQ(joined, Wide(kNote));
  const double first = top.lines.front().baseline;
  EXPECT_GT(first, box.top);
  EXPECT_LT(first, box.top + ArialLineHeight(top.size, false));
  const SetText bottom = PlaceText(box, kNote, style, {Across::kStart, Down::kBottom, true});
  ASSERT_EQ(bottom.lines.size(), top.lines.size());
  const double last = bottom.lines.back().baseline;
  EXPECT_LT(last, box.Bottom());
  EXPECT_GT(last, box.Bottom() - ArialLineHeight(top.size, false));
  EXPECT_FALSE(top.clipped);
  // Unbroken, it is one line wider than the box.
  const SetText one = PlaceText(box, kNote, style, kLeftAligned);
  EXPECT_EQ(one.lines.size(), 1u);
  EXPECT_TRUE(one.clipped);
}

// A word wider than the box stands alone on its line.
TEST(PlaceTextTest, AWordWiderThanTheBoxStandsAlone) {
  const TextStyle style = PageType(kInputsPoints);
  const SetText set = PlaceText({0, 0, 200, 400}, "Le texte « 2.000000000000000000000001 » rien",
                                style, {Across::kCentre, Down::kCentre, true});
  ASSERT_EQ(set.lines.size(), 3u);
  EXPECT_EQ(set.lines[0].text, L"Le texte «");
  EXPECT_EQ(set.lines[1].text, L"2.000000000000000000000001");
  EXPECT_EQ(set.lines[2].text, L"» rien");
  EXPECT_TRUE(set.clipped);
}

TEST(PlaceTextTest, ATextThatMayRunPastItsBoxIsNotCut) {
  const TextStyle style = PageType(kInputsPoints);
  EXPECT_TRUE(PlaceText({0, 0, 50, 60}, "Longueur pliée 1000 mm", style, kLeftAligned).clipped);
  EXPECT_FALSE(PlaceText({0, 0, 50, 60}, "Longueur pliée 1000 mm", style,
                         {Across::kStart, Down::kCentre, false, true})
                   .clipped);
  // Too low for its line.
  EXPECT_TRUE(PlaceText({0, 0, 500, 10}, "1000", style, kLeftAligned).clipped);
}

}  // namespace
}  // namespace cintrelle::win32
