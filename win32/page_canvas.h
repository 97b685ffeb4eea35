// What the chart's page is drawn on: the screen and the printer (GDI) or a
// PDF file. Every length is in tenths of a millimetre from the sheet's
// top-left corner; text sizes are in points. Texts are laid out with one
// measure on every device: Arial's widths, which are Helvetica's, so that
// the PDF's standard font sets them exactly where the screen shows them.
#pragma once

#include <string>

namespace cintrelle::win32 {

struct Rgb {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
};

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Tenths of a millimetre per point.
inline constexpr double kUnitsPerPoint = 254.0 / 72.0;

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;
  virtual void Fill(const Box& box, Rgb colour) = 0;
  virtual void Frame(const Box& box, Rgb colour, double line_width) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Rgb colour, double line_width) = 0;
  // The text's left end at x, its baseline at y.
  virtual void Text(double x, double y, const std::wstring& text, double points, bool bold,
                    Rgb colour) = 0;
};

// The advance of a text, in page units.
double TextWidth(const std::wstring& text, double points, bool bold);

}  // namespace cintrelle::win32
