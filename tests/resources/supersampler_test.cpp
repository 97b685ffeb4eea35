// The icon's own anti-aliasing: coverage, seams, symmetry and mitred strokes.
#include "picture_tool/supersampler.h"
#include "picture_tool/figures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace cintrelle::picture {
namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

Figure box(double left, double top, double right, double bottom) {
  return PolygonFigure({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

// How many pixels' worth of the picture is covered, from the alphas.
double coveredArea(const QImage& image) {
  double area = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) area += qAlpha(image.pixel(x, y)) / 255.0;
  return area;
}

TEST(Supersampler, PartlyCoveredPixelKeepsTheShapesColour) {
  // Half of the only pixel: half its alpha, rounded up, and the pure colour.
  const QImage image = Supersample(1, 1, {{box(0, 0, 0.5, 1), kRed}});
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 128));
}

TEST(Supersampler, TouchingLayersLeaveNoSeam) {
  // The pixel from x = 1 to 2 is split at 1.3125 = 21/16: 5 columns of
  // samples red, 11 blue, and nothing of the ground shows through.
  const QImage image =
      Supersample(3, 1, {{box(0, 0, 1.3125, 1), kRed}, {box(1.3125, 0, 3, 1), kBlue}});
  EXPECT_EQ(image.pixel(1, 0), qRgba(80, 0, 175, 255));
}

TEST(Supersampler, UpperLayerHidesTheLowerOne) {
  const QImage image = Supersample(2, 2, {{box(0, 0, 2, 2), kBlue}, {box(0, 0, 1, 1), kRed}});
  EXPECT_EQ(image.pixel(0, 0), kRed);
  EXPECT_EQ(image.pixel(1, 1), kBlue);
}

TEST(Supersampler, RoundedRectIsSymmetric) {
  // Mirrored left to right, top to bottom and about the diagonal: rows and
  // columns are sampled alike, and no column is lost at either end.
  constexpr int kSize = 16;
  const QImage image = Supersample(kSize, kSize, {{RoundedRect(1, 1, 15, 15, 5.5), kRed}});
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb here = image.pixel(x, y);
      ASSERT_EQ(here, image.pixel(kSize - 1 - x, y)) << x << ", " << y;
      ASSERT_EQ(here, image.pixel(x, kSize - 1 - y)) << x << ", " << y;
      ASSERT_EQ(here, image.pixel(y, x)) << x << ", " << y;
    }
  }
  EXPECT_EQ(qAlpha(image.pixel(8, 1)), 255);  // the straight sides are sharp
  EXPECT_EQ(qAlpha(image.pixel(8, 0)), 0);
  EXPECT_GT(qAlpha(image.pixel(2, 2)), 0);  // the corners anti-aliased
  EXPECT_LT(qAlpha(image.pixel(2, 2)), 255);
}

TEST(Supersampler, StrokeOfASquareIsAFrame) {
  // Width 2 on a square from 4 to 12: the frame from 3 to 13 around a hole
  // from 5 to 11, every pixel wholly in or out; mitred, the frame's corner
  // pixels are whole (bevelled, they would be half).
  const QImage image =
      Supersample(16, 16, {{MitredStroke({{4, 4}, {12, 4}, {12, 12}, {4, 12}}, 2), kRed}});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inFrame =
          x >= 3 && x < 13 && y >= 3 && y < 13 && !(x >= 5 && x < 11 && y >= 5 && y < 11);
      EXPECT_EQ(image.pixel(x, y), inFrame ? kRed : 0u) << x << ", " << y;
    }
  }
}

TEST(Supersampler, StrokeOfADiamondIsAsWideAsThePen) {
  // Half-diagonal 6, width 2: the band lies between half-diagonals 6 + sqrt 2
  // and 6 - sqrt 2 (the width measured square to the sides), an area of
  // 48 sqrt 2 = 67.88 pixels; moving the sides by 1 along the axes would give
  // 48. The samples miss up to half a sample on every row along a slanted
  // side, the same on each row: over 48 rows of pixels, 1.5 pixels; with
  // the alphas' rounding, under 2 in all.
  const QImage image =
      Supersample(16, 16, {{MitredStroke({{8, 2}, {14, 8}, {8, 14}, {2, 8}}, 2), kRed}});
  EXPECT_NEAR(coveredArea(image), 48 * std::sqrt(2.0), 2.0);
}

TEST(Supersampler, RefusesAMitreReachingTooFar) {
  EXPECT_THROW(MitredStroke({{0, 0}, {10, 1}, {0, 2}}, 1), std::invalid_argument);
}

}  // namespace
}  // namespace cintrelle::picture
