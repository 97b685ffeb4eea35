// Le développé's page on a recording canvas
// (tests/window/recording_canvas.h): the rows of the part, the total or the
// failure in its place, the profile within its area, and a part of 30
// flanges whose table stays above the total.
#include "window/flat_length_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/window/recording_canvas.h"
#include "tests/window/window_fixture.h"
#include "window/flange_convention.h"
#include "window/page_layout.h"

namespace cintrelle {
namespace {

using testing_support::Drawn;
using testing_support::RecordingCanvas;
using testing_support::Within;
using Texts = std::vector<std::string>;

constexpr BendDirection kUp = BendDirection::kUp;
constexpr BendDirection kDown = BendDirection::kDown;

class FlatLengthPageTest : public testing_support::WindowTest {
 protected:
  FlatLengthSheet Sheet(PartRows rows) {
    w.thickness.SetTextSilently("2");
    w.chosen_die.SetTextSilently("16");
    return WorkOutSheet(w, w.Format(), std::move(rows));
  }
};

std::vector<std::string> TextsIn(const RecordingCanvas& canvas, const PageBox& within) {
  std::vector<std::string> texts;
  for (const Drawn& t : canvas.Texts()) {
    if (Within(t.box, within)) texts.push_back(t.text);
  }
  return texts;
}

PageBox ProfileArea() {
  const PageBox mm = FlatLengthProfileArea();
  return {mm.left * 10, mm.top * 10, mm.width * 10, mm.height * 10};
}

TEST_F(FlatLengthPageTest, TheTableHoldsEveryFlangeAndBendAndTheTotal) {
  RecordingCanvas canvas;
  PaintFlatLengthPage(canvas, Sheet({{"50", "100", "50"}, {"90", "90"}, {kUp, kDown}}));
  // Right of the profile, above the total.
  const PageBox table{1800, 290, kPageRight - 1800, 1350};
  EXPECT_EQ(TextsIn(canvas, table),
            (Texts{"Cote",
                   "Longueur (mm)",
                   "Angle du pli (d°)",
                   "Sens",
                   "DeltaL (mm)",  //
                   "1",
                   "50",
                   "90",
                   "vers le haut",
                   "-4",  //
                   "2",
                   "100",
                   "90",
                   "vers le bas",
                   "-4",  //
                   "3",
                   "50",
                   "",
                   "",
                   "",
                   "Chaque pli suit la cote de sa ligne. Développé = somme des cotes + somme "
                   "des DeltaL.",
                   "Développé : 191.9 mm"}));
  EXPECT_NE(canvas.FindText("Epaisseur 2 mm     Vé choisi 16 mm     Rayon interieur Ri 2.6 mm     "
                            "Re 235 N/mm²     A% 33 %"),
            nullptr);
  EXPECT_NE(canvas.FindText(std::string(kFlangeConvention) +
                            " Chiffres tronqués, comme dans la fenêtre."),
            nullptr);
  const Drawn* total = canvas.FindText("Développé : 191.9 mm");
  ASSERT_NE(total, nullptr);
  EXPECT_TRUE(total->style.bold);
}

// The sheet's section and every dimension inside the framed area, the scale
// written in its corner.
TEST_F(FlatLengthPageTest, TheProfileStandsWithinItsFramedArea) {
  RecordingCanvas canvas;
  PaintFlatLengthPage(canvas, Sheet({{"50", "100", "50"}, {"90", "90"}, {kUp, kUp}}));
  const PageBox area = ProfileArea();
  const std::vector<Drawn> frames = canvas.Of(Drawn::Kind::kFrame);
  EXPECT_NE(
      std::find_if(frames.begin(), frames.end(), [&](const Drawn& d) { return d.box == area; }),
      frames.end());
  const std::vector<Drawn> polygons = canvas.Of(Drawn::Kind::kPolygon);
  ASSERT_FALSE(polygons.empty());
  for (const Drawn& polygon : polygons) {
    for (const PagePoint& p : polygon.points) EXPECT_TRUE(Within({p.x, p.y, 0, 0}, area));
  }
  const Drawn* scale = canvas.FindText("Échelle 1:1");
  ASSERT_NE(scale, nullptr);
  EXPECT_TRUE(Within(scale->box, area));
  EXPECT_EQ(scale->place.down, Down::kBottom);
  EXPECT_EQ(canvas.Of(Drawn::Kind::kTurnedText).size(), 3u);
}

// A failure: the rows as typed, the message where the total stands, no
// ΔL, no profile and no scale.
TEST_F(FlatLengthPageTest, AFailureStandsInPlaceOfTheTotal) {
  RecordingCanvas canvas;
  const FlatLengthSheet sheet = Sheet({{"50", "abc"}, {"90"}, {kUp}});
  ASSERT_FALSE(sheet.part.has_value());
  PaintFlatLengthPage(canvas, sheet);
  const Drawn* failure = canvas.FindText(sheet.failure.text);
  ASSERT_NE(failure, nullptr);
  EXPECT_TRUE(failure->place.wrap);
  EXPECT_NE(canvas.FindText("abc"), nullptr);
  EXPECT_EQ(canvas.FindText("-4"), nullptr);
  EXPECT_TRUE(canvas.Of(Drawn::Kind::kPolygon).empty());
  for (const Drawn& t : canvas.Texts()) EXPECT_EQ(t.text.rfind("Échelle", 0), std::string::npos);
}

// 30 flanges, the most the dialog holds: their rows lower, their figures
// smaller, every row above the note and the total, every figure within its
// cell.
TEST_F(FlatLengthPageTest, ThirtyFlangesStandAboveTheTotal) {
  PartRows rows;
  for (int i = 0; i < 30; ++i) rows.dimensions.push_back(std::to_string(100 + i));
  rows.angles.assign(29, "120");
  rows.directions.assign(29, kUp);
  RecordingCanvas canvas;
  PaintFlatLengthPage(canvas, Sheet(rows));
  const Drawn* last = canvas.FindText("30");
  const Drawn* note = canvas.FindText(
      "Chaque pli suit la cote de sa ligne. Développé = somme des cotes + somme des DeltaL.");
  ASSERT_NE(last, nullptr);
  ASSERT_NE(note, nullptr);
  EXPECT_LE(last->box.Bottom(), note->box.top);
  EXPECT_LE(last->box.Bottom(), 1640 + 1e-9);
  for (const Drawn& t : canvas.Texts()) {
    if (t.box.left < 1800) continue;
    // A text that wraps is broken into lines by the device.
    if (!t.place.wrap) {
      EXPECT_LE(canvas.TextWidth(t.text, t.style), t.box.width + 1e-9) << t.text;
    }
    EXPECT_LE(canvas.LineHeight(t.style), t.box.height + 1e-9) << t.text;
  }
}

}  // namespace
}  // namespace cintrelle
