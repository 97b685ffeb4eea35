// The window's scale on a monitor: its dots per inch when the window fits
// the work area, else shrunk to a thousandth that fits.
#include "win32/window_scale.h"

#include <gtest/gtest.h>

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

TEST(WindowScaleTest, NeighboursStillMeet) {
  // Two controls side by side in the design stay side by side at any scale.
  const design::Control left{"a", design::Kind::Edit, 288, 32, 33, 21, "", {}, "", 0};
  const design::Control right{"b", design::Kind::Edit, 321, 32, 40, 21, "", {}, "", 1};
  for (double factor : {0.757, 1.25, 1.333, 1.5}) {
    const WindowScale scale(factor);
    EXPECT_EQ(scale.Of(left).right, scale.Of(right).left) << factor;
  }
}

}  // namespace
}  // namespace cintrelle::win32
