// The page drawn with GDI on a device context (the screen, a printer),
// scaled to a rectangle of it with its proportions kept.
#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "win32/page_canvas.h"

namespace cintrelle::win32 {

class GdiCanvas : public PageCanvas {
 public:
  // `page` in device pixels; the sheet is centred in it.
  GdiCanvas(HDC dc, const RECT& page, double page_width, double page_height);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void Fill(const Box& box, Rgb colour) override;
  void Frame(const Box& box, Rgb colour, double line_width) override;
  void Line(double x1, double y1, double x2, double y2, Rgb colour, double line_width) override;
  void Text(double x, double y, const std::wstring& text, double points, bool bold,
            Rgb colour) override;

 private:
  int X(double x) const;
  int Y(double y) const;
  HPEN Pen(Rgb colour, double line_width) const;

  HDC dc_;
  double scale_;
  double left_;
  double top_;
  std::map<std::pair<int, bool>, HFONT> fonts_;
};

}  // namespace cintrelle::win32
