// What a page of the window (the bending chart, le développé) and the part's
// profile are drawn on, whatever the device: a screen, a printer, a PDF, a
// picture or a test's record. Each binding implements it once; the pages
// are laid out on it in the window model, once for every platform.
//
// Lengths are the canvas's own units, from its top-left corner, y down:
// tenths of a millimetre on a page (window/printed_page.h), pixels on a
// screen. Texts are UTF-8. Each device measures a text with its own faces
// and sets it in its box its own way; the layout asks it for the widths.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "window/colors.h"

namespace cintrelle {

struct PagePoint {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(PagePoint, PagePoint) = default;
  friend constexpr PagePoint operator+(PagePoint a, PagePoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr PagePoint operator-(PagePoint a, PagePoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr PagePoint operator-(PagePoint a) { return {-a.x, -a.y}; }
  friend constexpr PagePoint operator*(double k, PagePoint a) { return {a.x * k, a.y * k}; }
  friend constexpr PagePoint operator/(PagePoint a, double k) { return {a.x / k, a.y / k}; }
  constexpr PagePoint& operator+=(PagePoint b) {
    x += b.x;
    y += b.y;
    return *this;
  }
};

struct PageBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(const PageBox&, const PageBox&) = default;
  constexpr double Right() const { return left + width; }
  constexpr double Bottom() const { return top + height; }
  constexpr PagePoint Centre() const { return {left + width / 2, top + height / 2}; }
  // Each edge moved by its amount, right and down when positive.
  constexpr PageBox Adjusted(double to_left, double to_top, double to_right,
                             double to_bottom) const {
    return {left + to_left, top + to_top, width + to_right - to_left, height + to_bottom - to_top};
  }
};

// A line's ends: squared (beyond each end by half the width) or flat; its
// corners: cut across or sharp.
enum class LineCap { kSquare, kFlat };
enum class LineJoin { kBevel, kMiter };

struct Stroke {
  Color color;
  double width = 1;
  LineCap cap = LineCap::kSquare;
  LineJoin join = LineJoin::kBevel;
};

struct TextStyle {
  double size = 0;  // the em, in the canvas's units
  bool bold = false;
  Color ink = kBlack;
  // A text made smaller to fit its box: set at size × to / from, from being
  // its width at its size. Each device rounds that size its own way. None
  // when from is 0.
  struct Narrowing {
    double from = 0;
    double to = 0;
  } narrowing;
};

// Where a text stands in its box, across and down.
enum class Across { kStart, kCentre, kEnd };
enum class Down { kTop, kCentre, kBottom };

struct TextPlace {
  Across across = Across::kStart;
  Down down = Down::kCentre;
  bool wrap = false;      // broken at its blanks into lines as wide as the box
  bool overflow = false;  // may run past its box; otherwise what passes it is cut off
};

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;

  virtual void Fill(const PageBox& box, Color color) = 0;
  // The box's outline, its line centred on the box's edges.
  virtual void Frame(const PageBox& box, const Stroke& stroke) = 0;
  virtual void Line(PagePoint from, PagePoint to, const Stroke& stroke) = 0;
  // A closed polyline, filled by the non-zero winding rule when given a
  // fill, outlined when given a stroke.
  virtual void Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
                       std::optional<Stroke> outline) = 0;
  virtual void Text(const PageBox& box, std::string_view text, const TextStyle& style,
                    TextPlace place) = 0;
  // The same in a frame turned by `degrees` (clockwise on the page) about
  // `origin`: `box` is in that frame, from the origin.
  virtual void TurnedText(PagePoint origin, double degrees, const PageBox& box,
                          std::string_view text, const TextStyle& style, TextPlace place) = 0;

  // The advance of a text on one line, in the canvas's units.
  virtual double TextWidth(std::string_view text, const TextStyle& style) = 0;
  // From one line's top to the next one's.
  virtual double LineHeight(const TextStyle& style) = 0;
  // The text cut in its middle around "…" until it is no wider than `width`
  // (all of it when it already fits). By default whole characters go, as
  // many kept at each end, the end keeping one fewer when odd; a device may
  // cut its own way.
  virtual std::string CutInItsMiddle(std::string_view text, const TextStyle& style, double width);
};

}  // namespace cintrelle
