// The help's picture of how the flanges are measured, on a recording
// canvas: two sections, the square bend's on the left, each with its
// dimensions and caption, everything within the area given.
#include "window/flange_convention_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/recording_canvas.h"

namespace cintrelle {
namespace {

using testing_support::Drawn;
using testing_support::RecordingCanvas;

TEST(FlangeConventionPicture, TwoSectionsSideBySideEachWithItsCaption) {
  RecordingCanvas canvas;
  const PageBox area{10, 20, 520, 240};
  TextStyle text;
  text.size = 12;
  PaintFlangeConventionPicture(canvas, area, 96 / 25.4, text);

  // The sections; the dimension lines' arrowheads are triangles.
  std::vector<Drawn> sections;
  for (const Drawn& d : canvas.Of(Drawn::Kind::kPolygon)) {
    if (d.points.size() > 3) sections.push_back(d);
  }
  ASSERT_EQ(sections.size(), 2u);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const double half = area.left + area.width / 2;
    for (const PagePoint& p : sections[k].points) {
      EXPECT_GE(p.x, k == 0 ? area.left : half);
      EXPECT_LE(p.x, k == 0 ? half : area.Right());
      EXPECT_GE(p.y, area.top);
      EXPECT_LE(p.y, area.Bottom());
    }
  }
  const Drawn* square = canvas.FindText(std::string(kSquareBendCaption));
  const Drawn* acute = canvas.FindText(std::string(kAcuteBendCaption));
  ASSERT_NE(square, nullptr);
  ASSERT_NE(acute, nullptr);
  EXPECT_LT(square->box.left, acute->box.left);
  EXPECT_LE(acute->box.Bottom(), area.Bottom());
  // Each flange's dimension, 40 and 30, on both examples.
  int dimensions = 0;
  for (const Drawn& d : canvas.Texts()) dimensions += d.text == "40" || d.text == "30";
  EXPECT_EQ(dimensions, 4);
}

}  // namespace
}  // namespace cintrelle
