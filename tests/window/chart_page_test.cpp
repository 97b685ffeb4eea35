// The bending chart's page on a recording canvas
// (tests/window/recording_canvas.h): every figure of the chart in its cell,
// the red and the recommended cells as the window marks them, and every text
// within the page's margins.
#include "window/chart_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/program_identity.h"
#include "tests/window/recording_canvas.h"
#include "tests/window/window_fixture.h"
#include "window/page_layout.h"

namespace cintrelle {
namespace {

using testing_support::Drawn;
using testing_support::RecordingCanvas;
using testing_support::Within;
using ChartPageTest = testing_support::WindowTest;

// Paints bending charts on a canvas that records what is drawn, then looks the drawings up by
// place, by text or by kind. The chart worked out from the window serves as the expected result,
// so the tests check the page against the chart and not the forces themselves. Cells are given in
// millimetres and drawings in page units, and this conversion brings the two together before they
// are compared. Some checks also rely on the order of drawing, which must follow the chart's rows.
PageBox InUnits(const PageBox& mm) {
  return {mm.left * kPageUnitsPerMm, mm.top * kPageUnitsPerMm, mm.width * kPageUnitsPerMm,
          mm.height * kPageUnitsPerMm};
}

// Gives the last fill drawn on the box, the one left visible if several cover it, or null when the
// cell was left plain. The pointer is good only as long as the canvas's list of drawings.
const Drawn* FillOf(const RecordingCanvas& canvas, const PageBox& box) {
  const Drawn* found = nullptr;
  for (const Drawn& d : canvas.All()) {
    if (d.kind == Drawn::Kind::kFill && d.box == box) found = &d;
  }
  return found;
}

TEST_F(ChartPageTest, EveryForceStandsInItsCellMarkedAsTheWindowMarksIt) {
  const BendingChart chart = *w.WorkOutChart();
  RecordingCanvas canvas;
  PaintChartPage(canvas, chart);
  // The texts in the order they are drawn, the forces row by row after the
  // row of dies.
  std::vector<Drawn> texts = canvas.Texts();
  // Counted so that the test cannot pass on a chart without a red or a recommended cell, where the
  // branches below would check nothing.
  int red = 0;
  int recommended = 0;
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    for (std::size_t column = 0; column < chart.dies.size(); ++column) {
      const ChartCell& expected = chart.cells[row][column];
      const PageBox cell = InUnits(ChartForceCell(chart, row, column));
      const std::string at = "e " + chart.thicknesses[row] + ", V " + chart.dies[column];
      const Drawn* fill = FillOf(canvas, cell);
      // Red is tested first: a recommended cell whose force is red is expected in red, and counts
      // as red only.
      if (expected.red) {
        ++red;
        ASSERT_NE(fill, nullptr) << at;
        EXPECT_EQ(fill->color, kRed) << at;
      } else if (expected.recommended) {
        ++recommended;
        ASSERT_NE(fill, nullptr) << at;
        EXPECT_EQ(fill->color, (Color{255, 230, 128})) << at;
      } else {
        EXPECT_EQ(fill, nullptr) << at;
      }
      // Found by its place and not by its words, since two cells may hold the same force. The
      // text's box is the cell narrowed by the padding on the left and on the right.
      const auto text = std::find_if(texts.begin(), texts.end(), [&](const Drawn& t) {
        return t.box == cell.Adjusted(kCellPadding, 0, -kCellPadding, 0);
      });
      ASSERT_NE(text, texts.end()) << at;
      EXPECT_EQ(text->text, expected.force) << at;
      EXPECT_EQ(text->style.ink, expected.red ? kWhite : kBlack) << at;
      EXPECT_EQ(text->style.bold, expected.red || expected.recommended) << at;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(recommended, 0);
}

// One frame around each thickness's recommended dies, side by side: from the
// first one's left to the last one's right, within the row.
TEST_F(ChartPageTest, TheRecommendedDiesOfAThicknessAreFramedTogether) {
  const BendingChart chart = *w.WorkOutChart();
  RecordingCanvas canvas;
  PaintChartPage(canvas, chart);
  std::vector<PageBox> sharp;
  for (const Drawn& d : canvas.Of(Drawn::Kind::kFrame)) {
    // The mitred corners tell these frames from the others on the page.
    if (d.stroke.join == LineJoin::kMiter) sharp.push_back(d.box);
  }
  std::size_t runs = 0;
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    // Starts one past the last column, which stands for "none found". With columns 2, 3 and 4
    // recommended, first ends at 2 and last at 4, and the frame must run from the left of cell 2
    // to the right of cell 4.
    std::size_t first = chart.dies.size();
    std::size_t last = 0;
    for (std::size_t column = 0; column < chart.dies.size(); ++column) {
      if (!chart.cells[row][column].recommended) continue;
      first = std::min(first, column);
      last = column;
    }
    // A thickness without a recommended die has no frame and must not use one up, or the later
    // rows would be compared with the wrong frames.
    if (first == chart.dies.size()) continue;
    const PageBox from = InUnits(ChartForceCell(chart, row, first));
    const PageBox to = InUnits(ChartForceCell(chart, row, last));
    // Stops the test before it reads past the end when a frame is missing.
    ASSERT_LT(runs, sharp.size()) << "e " << chart.thicknesses[row];
    const PageBox& frame = sharp[runs++];
    // Its line, 7 units wide, inside the cells.
    EXPECT_NEAR(frame.left, from.left + 3.5, 1e-9);
    EXPECT_NEAR(frame.Right(), to.Right() - 3.5, 1e-9);
    EXPECT_NEAR(frame.top, from.top + 3.5, 1e-9);
    EXPECT_NEAR(frame.Bottom(), from.Bottom() - 3.5, 1e-9);
  }
  EXPECT_GT(runs, 0u);
  // No frame may be left over: one too many would belong to no row.
  EXPECT_EQ(runs, sharp.size());
}

TEST_F(ChartPageTest, EveryTextOfTheChartIsOnThePageWithinItsMargins) {
  const BendingChart chart = *w.WorkOutChart();
  RecordingCanvas canvas;
  PaintChartPage(canvas, chart);
  std::vector<std::string> expected = {"Abaque de pliage : force de pliage en tonnes",
                                       "Re 235 N/mm²     A% 33 %     Angle du pli 90 d°     "
                                       "Longueur pliée 1000 mm",
                                       "e (mm) \\ Vé (mm)",
                                       "Ri (mm)",
                                       "b mini (mm)",
                                       chart.footer,
                                       "Calculateur de pliage " CINTRELLE_VERSION};
  for (const std::string& die : chart.dies) expected.push_back(die);
  for (const std::string& thickness : chart.thicknesses) expected.push_back(thickness);
  for (const std::string& radius : chart.radii) expected.push_back(radius);
  for (const std::string& flange : chart.flanges) expected.push_back(flange);
  for (const std::string& text : expected) EXPECT_NE(canvas.FindText(text), nullptr) << text;
  // Only the left and right margins are held to; from top to bottom the box is the whole page.
  const PageBox margins{kPageLeft, 0, kPageRight - kPageLeft, kPageHeightUnits};
  for (const Drawn& t : canvas.Texts()) {
    EXPECT_TRUE(Within(t.box, margins)) << t.text;
    // Being placed within the margins is not enough: the words, measured in their own style, must
    // also fit the box they were given. The 1e-9 leaves room for rounding.
    EXPECT_LE(canvas.TextWidth(t.text, t.style), t.box.width + 1e-9) << t.text;
  }
}

// The English page: its own texts in English, within the margins still.
TEST_F(ChartPageTest, InEnglish) {
  // One pass for each rule, since the sentence about the force depends on it. The tensile pass
  // gives Rm as 450, and the page must repeat that figure.
  for (const bool tensile : {false, true}) {
    const BendingChart chart = ComputeBendingChart(w, w.Format(), {tensile, tensile ? "450" : ""},
                                                   texts::Language::kEnglish);
    RecordingCanvas canvas;
    PaintChartPage(canvas, chart);
    for (const std::string& text :
         {std::string("Bending chart: bending force in tonnes"), std::string("t (mm) \\ V (mm)"),
          std::string("Ri (mm)"), std::string("b min (mm)"),
          std::string("force of 50 tonnes or more, in red as in the window"),
          std::string("V-dies recommended for the thickness"),
          std::string("Bending calculator " CINTRELLE_VERSION),
          std::string(tensile ? "The force is worked out from the tensile strength Rm = 450 "
                                "N/mm²: F = 1.42 × Rm × t² × L / V."
                              : "The force is worked out from the yield strength Re: F = Re × "
                                "t² × L / (4 V).")}) {
      EXPECT_NE(canvas.FindText(text), nullptr) << text;
    }
    const PageBox margins{kPageLeft, 0, kPageRight - kPageLeft, kPageHeightUnits};
    for (const Drawn& t : canvas.Texts()) {
      EXPECT_TRUE(Within(t.box, margins)) << t.text;
      EXPECT_LE(canvas.TextWidth(t.text, t.style), t.box.width + 1e-9) << t.text;
    }
  }
}

// Long texts in the window's boxes stay on the header within the margin: each
// input keeps its caption, the ends of its text and its unit.
TEST_F(ChartPageTest, LongInputTextsKeepEveryInputOnTheHeader) {
  // Makes "235.", 120 zeros and "1", a text of 125 characters, far too long for its share of the
  // header. The last digits, 1 here and 7 for the length, show whether the end of the text was
  // kept.
  const std::string zeros(120, '0');
  w.yield_strength.SetTextSilently("235." + zeros + "1");
  w.bent_length.SetTextSilently("1000." + zeros + "7");
  const BendingChart chart = *w.WorkOutChart();
  RecordingCanvas canvas;
  PaintChartPage(canvas, chart);
  std::vector<std::string> header;
  for (const Drawn& t : canvas.Texts()) {
    // The inputs are picked out by the line they stand on, and keep the order in which they were
    // drawn: Re, A%, angle, length.
    if (t.box.top == kPageInputsTop) {
      header.push_back(t.text);
      EXPECT_LE(t.box.Right(), kPageRight + 1e-9) << t.text;
      EXPECT_LE(canvas.TextWidth(t.text, t.style), t.box.width + 1e-9) << t.text;
    }
  }
  ASSERT_EQ(header.size(), 4u);
  // The two short inputs must come through uncut, although their neighbours are too long.
  EXPECT_EQ(header[1], "A% 33 %");
  EXPECT_EQ(header[2], "Angle du pli 90 d°");
  // A search from the end that may only match at position 0: it asks whether the text starts with
  // these words. With the next two checks, it shows the cut was made in the middle, leaving the
  // caption, the first digits, the last ones and the unit.
  EXPECT_EQ(header[0].rfind("Re 235.0", 0), 0u) << header[0];
  EXPECT_NE(header[0].find("…"), std::string::npos) << header[0];
  EXPECT_NE(header[0].find("01 N/mm²"), std::string::npos) << header[0];
  EXPECT_NE(header[3].find("07 mm"), std::string::npos) << header[3];
}

}  // namespace
}  // namespace cintrelle
