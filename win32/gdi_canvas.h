// The page canvas (window/page_canvas.h) drawn with GDI on a device context:
// the screen or a printer. Either a sheet fitted to a rectangle of the
// device, its proportions kept (a page: the chart's, le développé's), or the
// device's own pixels (a dialog's profile of the part):
//
//   GdiCanvas page(dc, rect, kPageWidthUnits, kPageHeightUnits);
//   PaintFlatLengthPage(page, sheet);
//
//   GdiCanvas pixels(dc);
//   PaintProfile(pixels, area, ProfileOf(sheet), {dots_per_inch / 25.4, text,
//                ProfileFit::kFill});
//
// Texts in Arial (win32/arial_text.h); a turned text is never cut off at its
// box.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "win32/arial_text.h"
#include "window/page_canvas.h"

namespace cintrelle::win32 {

class GdiCanvas : public ArialCanvas {
 public:
  // `page` in device pixels; the sheet, `page_width` by `page_height` in its
  // own units, is centred in it.
  GdiCanvas(HDC dc, const RECT& page, double page_width, double page_height);
  // In the device's pixels.
  explicit GdiCanvas(HDC dc);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void Fill(const PageBox& box, Color color) override;
  void Frame(const PageBox& box, const Stroke& stroke) override;
  void Line(PagePoint from, PagePoint to, const Stroke& stroke) override;
  void Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
               std::optional<Stroke> outline) override;
  void Text(const PageBox& box, std::string_view text, const TextStyle& style,
            TextPlace place) override;
  void TurnedText(PagePoint origin, double degrees, const PageBox& box, std::string_view text,
                  const TextStyle& style, TextPlace place) override;

 private:
  int X(double x) const;
  int Y(double y) const;
  HPEN Pen(const Stroke& stroke) const;
  // Arial at a size in the canvas's units, its baseline turned by tenths of
  // a degree counterclockwise.
  HFONT Font(double size, bool bold, int escapement);

  HDC dc_;
  int saved_;
  double scale_ = 1;
  double left_ = 0;
  double top_ = 0;
  std::map<std::tuple<int, bool, int>, HFONT> fonts_;
};

}  // namespace cintrelle::win32
