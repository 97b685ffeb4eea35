// The window's scale on a monitor: its dots per inch when the window fits
// the work area, else shrunk to a thousandth that fits; and the design's
// places at a scale, each edge rounded to the nearest pixel.
#include "win32/window_scale.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/row_name.h"

namespace cintrelle::win32 {
namespace {

struct ScaleCase {
  const char* name;
  UINT dpi;
  RECT work_area;
  double factor;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class ScaleForTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleForTest, FitsTheWorkArea) {
  const ScaleCase& c = GetParam();
  const WindowScale scale = ScaleFor(c.dpi, c.work_area);
  EXPECT_DOUBLE_EQ(scale.Factor(), c.factor);
  const SIZE outer = OuterSize(scale, c.dpi);
  EXPECT_LE(outer.cx, c.work_area.right - c.work_area.left);
  EXPECT_LE(outer.cy, c.work_area.bottom - c.work_area.top);
}

INSTANTIATE_TEST_SUITE_P(Monitors, ScaleForTest,
                         ::testing::Values(ScaleCase{"DesignScale", 96, {0, 0, 1280, 800}, 1},
                                           ScaleCase{"OneAndAHalf", 144, {0, 0, 1920, 1040}, 1.5},
                                           ScaleCase{
                                               "TwoOnAWideScreen", 192, {0, 0, 3840, 2120}, 2}),
                         testing_support::RowName());

TEST(ScaleForTest, ShrinksToAThousandthThatFits) {
  const RECT small{0, 0, 800, 560};
  const WindowScale scale = ScaleFor(96, small);
  EXPECT_LT(scale.Factor(), 1);
  EXPECT_DOUBLE_EQ(scale.Factor() * 1000,
                   static_cast<double>(static_cast<int>(scale.Factor() * 1000)));
  const SIZE outer = OuterSize(scale, 96);
  EXPECT_LE(outer.cx, 800);
  EXPECT_LE(outer.cy, 560);
  // A thousandth more would not fit.
  const SIZE larger = OuterSize(WindowScale(scale.Factor() + 0.002), 96);
  EXPECT_TRUE(larger.cx > 800 || larger.cy > 560);
}

// Worked out by hand: every edge is design pixels times the factor, a half
// rounded away from zero (834 x 1.25 = 1042.5 gives 1043, where truncating
// would give 1042 and move the edge by a pixel).
struct PlaceCase {
  const char* name;
  double factor;
  std::string_view control;
  RECT place;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class ScaledPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ScaledPlaceTest, EdgesRoundToTheNearestPixel) {
  const PlaceCase& c = GetParam();
  const RECT place = WindowScale(c.factor).Of(design::Get(c.control));
  EXPECT_EQ(place.left, c.place.left);
  EXPECT_EQ(place.top, c.place.top);
  EXPECT_EQ(place.right, c.place.right);
  EXPECT_EQ(place.bottom, c.place.bottom);
}

// The bent length's box (288, 96, 41 x 21) and the thickness's arrows (360,
// 24, 23 x 41), as an 800 x 600 screen, 120 and 144 dots per inch lay them.
INSTANTIATE_TEST_SUITE_P(
    Factors, ScaledPlaceTest,
    ::testing::Values(PlaceCase{"BentLengthShrunk", 0.95, "Ed_long", {274, 91, 313, 111}},
                      PlaceCase{"BentLengthAt120Dpi", 1.25, "Ed_long", {360, 120, 411, 146}},
                      PlaceCase{"BentLengthAt144Dpi", 1.5, "Ed_long", {432, 144, 494, 176}},
                      PlaceCase{"ArrowsShrunk", 0.95, "UpDown1", {342, 23, 364, 62}},
                      PlaceCase{"ArrowsAt120Dpi", 1.25, "UpDown1", {450, 30, 479, 81}},
                      PlaceCase{"ArrowsAt144Dpi", 1.5, "UpDown1", {540, 36, 575, 98}},
                      PlaceCase{"PictureShrunk", 0.95, "Image1", {-15, 0, 792, 305}},
                      PlaceCase{"PictureAt120Dpi", 1.25, "Image1", {-20, 0, 1043, 401}},
                      PlaceCase{"PictureAt144Dpi", 1.5, "Image1", {-24, 0, 1251, 482}}),
    testing_support::RowName());

TEST(WindowScaleTest, NeighboursStillMeet) {
  // Controls side by side or one above the other in the design stay so at
  // any scale. Of odd place and size: at 1.5 each half rounds up, so that a
  // size scaled on its own would overlap them by a pixel.
  const design::Control box{"a", design::Kind::Edit, 327, 37, 33, 21, "", {}, "", 0};
  const design::Control right{"b", design::Kind::Edit, 360, 37, 40, 21, "", {}, "", 1};
  const design::Control below{"c", design::Kind::Edit, 327, 58, 33, 21, "", {}, "", 2};
  for (double factor : {0.757, 0.95, 1.25, 1.333, 1.5}) {
    const WindowScale scale(factor);
    EXPECT_EQ(scale.Of(box).right, scale.Of(right).left) << factor;
    EXPECT_EQ(scale.Of(box).bottom, scale.Of(below).top) << factor;
  }
}

}  // namespace
}  // namespace cintrelle::win32
