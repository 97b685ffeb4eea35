// The pages and the profile drawn by GDI into a bitmap, as a dialog or the
// printer draws them: the part's sheet where the profile's scale puts it, in
// the device's pixels and on a page fitted to a rectangle.
#include "win32/gdi_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/recording_error_box.h"
#include "window/calculator_window.h"
#include "window/chart_page.h"
#include "window/flat_length_page.h"
#include "window/part_profile.h"
#include "window/printed_page.h"

namespace cintrelle::win32 {
namespace {

// A bitmap of the screen's format, white, with a device context on it.
class Bitmap {
 public:
  Bitmap(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    before_ = SelectObject(dc_, bitmap_);
    const RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Bitmap() {
    SelectObject(dc_, before_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  HDC Dc() const { return dc_; }
  // The smallest rectangle holding every pixel of this colour.
  RECT Holding(COLORREF colour) const {
    RECT found{width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (GetPixel(dc_, x, y) != colour) continue;
        found = {std::min<LONG>(found.left, x), std::min<LONG>(found.top, y),
                 std::max<LONG>(found.right, x + 1), std::max<LONG>(found.bottom, y + 1)};
      }
    }
    return found;
  }

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ before_;
};

// 2 mm, die 16 (radius 2.6), 50 / 100 / 50, two bends of 90° up: a U 100 mm
// wide and 50 mm high.
FlatLengthSheet WorkedExample() {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow window(application);
  StartUp(window);
  window.Show();
  window.thickness.SetTextSilently("2");
  window.chosen_die.SetTextSilently("16");
  return WorkOutSheet(
      window, window.Format(),
      {{"50", "100", "50"}, {"90", "90"}, {BendDirection::kUp, BendDirection::kUp}});
}

constexpr COLORREF kSheet = RGB(120, 144, 172);

TEST(GdiCanvasTest, TheProfileInPixelsIsAsLargeAsItsScaleSays) {
  Bitmap bitmap(600, 400);
  const PageBox area{20, 10, 560, 380};
  TextStyle text;
  text.size = 13;
  double scale = 0;
  {
    GdiCanvas canvas(bitmap.Dc());
    scale = PaintProfile(canvas, area, ProfileOf(WorkedExample()), {4, text, ProfileFit::kFill});
  }
  ASSERT_GT(scale, 0);
  const RECT sheet = bitmap.Holding(kSheet);
  // 100 mm by 50 at `scale` mm of the device to the part's mm, 4 pixels to
  // the mm, within the outline's pixel.
  EXPECT_NEAR(sheet.right - sheet.left, 100 * scale * 4, 3);
  EXPECT_NEAR(sheet.bottom - sheet.top, 50 * scale * 4, 3);
  EXPECT_GE(sheet.left, area.left);
  EXPECT_LE(sheet.bottom, area.Bottom());
}

TEST(GdiCanvasTest, LeDeveloppesPageDrawsThePartAtItsStandardScale) {
  // The page at 1 pixel to the page's 0.2 mm.
  Bitmap bitmap(1485, 1050);
  {
    GdiCanvas canvas(bitmap.Dc(), {0, 0, 1485, 1050}, kPageWidthUnits, kPageHeightUnits);
    PaintFlatLengthPage(canvas, WorkedExample());
  }
  const RECT sheet = bitmap.Holding(kSheet);
  // At 1:1 the U is 100 mm wide, 500 pixels, and 50 mm high.
  EXPECT_NEAR(sheet.right - sheet.left, 500, 4);
  EXPECT_NEAR(sheet.bottom - sheet.top, 250, 4);
  const PageBox mm = FlatLengthProfileArea();
  EXPECT_GE(sheet.left, mm.left * 5);
  EXPECT_LE(sheet.right, mm.Right() * 5);
}

TEST(GdiCanvasTest, TheChartsPageMarksItsRedCells) {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow window(application);
  StartUp(window);
  window.Show();
  const BendingChart chart = *window.WorkOutChart();
  Bitmap bitmap(1485, 1050);
  {
    GdiCanvas canvas(bitmap.Dc(), {0, 0, 1485, 1050}, kPageWidthUnits, kPageHeightUnits);
    PaintChartPage(canvas, chart);
  }
  for (std::size_t row = 0; row < chart.cells.size(); ++row) {
    for (std::size_t column = 0; column < chart.dies.size(); ++column) {
      const PageBox cell = ChartForceCell(chart, row, column);
      // Above the figure, within any frame: the cell's own background.
      const COLORREF seen =
          GetPixel(bitmap.Dc(), static_cast<int>((cell.left + cell.width / 2) * 5),
                   static_cast<int>((cell.top + 1.2) * 5));
      EXPECT_EQ(seen == RGB(255, 0, 0), chart.cells[row][column].red)
          << "e " << chart.thicknesses[row] << ", V " << chart.dies[column];
    }
  }
}

}  // namespace
}  // namespace cintrelle::win32
