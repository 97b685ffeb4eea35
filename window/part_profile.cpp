#include "window/part_profile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace cintrelle {

namespace {

// Arcs are drawn as chords of at most this many degrees: finer than a
// printer shows on any bend of a page.
constexpr double kArcStepDegrees = 2;

// Room around the part for its dimensions, and where they stand from it, in
// millimetres of the page or screen.
constexpr double kDimensionRoom = 12;
constexpr double kDimensionGap = 5;
constexpr double kExtensionStart = 1;
constexpr double kExtensionBeyond = 1.5;
constexpr double kArrowLength = 2.2;
constexpr double kArrowHalfWidth = 0.6;
constexpr double kTextGap = 0.8;
constexpr double kOutlineWidth = 0.2;
constexpr double kDimensionWidth = 0.13;

constexpr Color kSheetFill{120, 144, 172};
constexpr Color kDimensionColor{40, 40, 40};
constexpr Color kFailureColor{90, 90, 90};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

PagePoint Along(double heading) { return {std::cos(Radians(heading)), std::sin(Radians(heading))}; }
// The left of the heading.
PagePoint LeftOf(double heading) {
  return {-std::sin(Radians(heading)), std::cos(Radians(heading))};
}

bool Finite(PagePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

PartProfile Failed(const std::string& why) {
  PartProfile profile;
  profile.failure = why;
  return profile;
}

const std::string kTooLarge = "Profil non dessiné : la pièce est trop grande pour être dessinée.";
const std::string kTooSmall = "Profil non dessiné : la pièce est trop petite pour être dessinée.";

// The centre line of the sheet, point by point, with the left normal at each.
struct Walk {
  std::vector<PagePoint> points;
  std::vector<PagePoint> normals;
  PagePoint at;
  double heading = 0;

  void Mark() {
    points.push_back(at);
    normals.push_back(LeftOf(heading));
  }
  void Straight(double length) {
    at += length * Along(heading);
    Mark();
  }
  // Turns by `degrees` (to the left when positive) on a centre line of
  // radius `rho`.
  void Turn(double degrees, double rho) {
    if (degrees == 0) return;
    const double side = degrees > 0 ? 1 : -1;
    const PagePoint centre = at + side * rho * LeftOf(heading);
    const double start = heading;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / kArcStepDegrees)));
    for (int t = 1; t <= steps; ++t) {
      heading = start + degrees * t / steps;
      at = centre - side * rho * LeftOf(heading);
      Mark();
    }
  }
};

// The lesser and greater of two, the first of equals.
double Least(double a, double b) { return b < a ? b : a; }
double Greatest(double a, double b) { return a < b ? b : a; }

// The box of the points: from their least x and y to their greatest.
PageBox BoundsOf(const std::vector<PagePoint>& points) {
  if (points.empty()) return {};
  double left = points.front().x;
  double right = left;
  double top = points.front().y;
  double bottom = top;
  for (const PagePoint& p : points) {
    left = Least(left, p.x);
    right = Greatest(right, p.x);
    top = Least(top, p.y);
    bottom = Greatest(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

// The box a span runs across, of no width or height when it runs level or
// upright.
PageBox SpanBox(PagePoint from, PagePoint to) {
  PageBox box{from.x, from.y, to.x - from.x, to.y - from.y};
  if (box.width < 0) {
    box.left += box.width;
    box.width = -box.width;
  }
  if (box.height < 0) {
    box.top += box.height;
    box.height = -box.height;
  }
  return box;
}

// The box of both; one of no width and no height adds nothing.
PageBox United(const PageBox& a, const PageBox& b) {
  if (a.width == 0 && a.height == 0) return b;
  if (b.width == 0 && b.height == 0) return a;
  const double left = Least(a.left, b.left);
  const double right = Greatest(a.Right(), b.Right());
  const double top = Least(a.top, b.top);
  const double bottom = Greatest(a.Bottom(), b.Bottom());
  return {left, top, right - left, bottom - top};
}

double StandardScale(double fit) {
  const double decade = std::pow(10.0, std::floor(std::log10(fit)));
  for (const double multiple : {5.0, 2.0}) {
    if (multiple * decade <= fit * (1 + 1e-12)) return multiple * decade;
  }
  // A decade computed a hair above the fit.
  return decade <= fit * (1 + 1e-12) ? decade : decade / 2;
}

// The part's millimetres, y up, to the canvas's units, y down: `units` to a
// millimetre, the extent's centre at the room's.
struct ToCanvas {
  double units;
  double dx;
  double dy;

  ToCanvas(const PageBox& room, const PageBox& extent, double units_per_part_mm)
      : units(units_per_part_mm),
        dx(room.Centre().x + -extent.Centre().x * units),
        dy(room.Centre().y + -extent.Centre().y * -units) {}
  PagePoint operator()(PagePoint p) const { return {units * p.x + dx, -units * p.y + dy}; }
};

// The direction of a line, in degrees counterclockwise on the canvas (y
// down) from the x axis, from 0 to 360.
double Direction(PagePoint from, PagePoint to) {
  const double theta = std::atan2(-(to.y - from.y), to.x - from.x) * (180 / std::numbers::pi);
  const double turn = theta < 0 ? theta + 360 : theta;
  // A hair below a whole turn is none.
  return std::abs(turn - 360) * 1e12 <= std::min(std::abs(turn), 360.0) ? 0 : turn;
}

void DrawArrow(PageCanvas& canvas, PagePoint tip, PagePoint towards, double mm) {
  const PagePoint back = tip + kArrowLength * mm * towards;
  const PagePoint side{-towards.y, towards.x};
  const PagePoint arrow[] = {tip, back + kArrowHalfWidth * mm * side,
                             back - kArrowHalfWidth * mm * side};
  canvas.Polygon(arrow, kDimensionColor, std::nullopt);
}

void DrawDimension(PageCanvas& canvas, const ToCanvas& to_canvas, const ProfileDimension& d,
                   const TextStyle& style, double mm) {
  const PagePoint a = to_canvas(d.from);
  const PagePoint b = to_canvas(d.to);
  // The outward normal on the canvas, whose y runs down.
  const PagePoint out{d.outward.x, -d.outward.y};
  const PagePoint a_line = a + kDimensionGap * mm * out;
  const PagePoint b_line = b + kDimensionGap * mm * out;
  const Stroke line_stroke{kDimensionColor, kDimensionWidth * mm};
  canvas.Line(a + kExtensionStart * mm * out, a_line + kExtensionBeyond * mm * out, line_stroke);
  canvas.Line(b + kExtensionStart * mm * out, b_line + kExtensionBeyond * mm * out, line_stroke);
  canvas.Line(a_line, b_line, line_stroke);
  const double length = std::hypot(b_line.x - a_line.x, b_line.y - a_line.y);
  if (length > 0) {
    const PagePoint unit = (b_line - a_line) / length;
    DrawArrow(canvas, a_line, unit, mm);
    DrawArrow(canvas, b_line, -unit, mm);
  }
  // The text along the line, on its outer side, upright.
  TextStyle text = style;
  text.ink = kDimensionColor;
  const double height = canvas.LineHeight(text);
  const double width = canvas.TextWidth(d.text, text);
  // Upright, and a vertical line read from the right, bottom to top.
  double angle = -Direction(a_line, b_line);
  while (angle < -90) angle += 180;
  while (angle >= 90) angle -= 180;
  const PagePoint centre{0.5 * a_line.x + 0.5 * b_line.x, 0.5 * a_line.y + 0.5 * b_line.y};
  canvas.TurnedText(centre + (kTextGap * mm + height / 2) * out, angle,
                    {-width / 2 - mm, -height / 2, width + 2 * mm, height}, d.text, text,
                    {Across::kCentre, Down::kCentre});
}

void DrawFailure(PageCanvas& canvas, const PageBox& area, const std::string& why, TextStyle style) {
  style.ink = kFailureColor;
  canvas.Text(area, why, style, {Across::kCentre, Down::kCentre, true});
}

}  // namespace

PartProfile ProfileOf(const FlatLengthSheet& sheet) {
  // The rule's own refusal, said where the part would be drawn.
  if (!sheet.part && sheet.flange_too_short) return Failed(sheet.failure.text);
  if (!sheet.part) return {};
  const FlatLength& part = *sheet.part;
  const std::size_t n = part.dimensions.size();
  const double e = static_cast<double>(part.thickness);
  const double outer = static_cast<double>(part.radius + part.thickness);
  const double rho = static_cast<double>(part.radius + part.thickness / 2);
  if (!std::isfinite(outer) || !std::isfinite(rho)) return Failed(kTooLarge);

  // Each bend's turn (to the left when up) and what it takes off each flange,
  // and what stands straight between them, as the rule worked them out.
  std::vector<double> turns(n - 1);
  std::vector<double> setbacks(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const double deflection = static_cast<double>(180 - part.angles[j]);
    turns[j] = sheet.rows.directions[j] == BendDirection::kUp ? deflection : -deflection;
    setbacks[j] = static_cast<double>(part.setbacks[j]);
    if (!std::isfinite(setbacks[j])) return Failed(kTooLarge);
  }
  std::vector<double> straights(n);
  for (std::size_t i = 0; i < n; ++i) {
    straights[i] = static_cast<double>(part.straights[i]);
    if (!std::isfinite(straights[i])) return Failed(kTooLarge);
  }

  // The longest flange, the last of equals, level.
  std::size_t longest = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (part.dimensions[i] >= part.dimensions[longest]) longest = i;
  }
  Walk walk;
  for (std::size_t j = 0; j < longest; ++j) walk.heading -= turns[j];
  walk.Mark();

  PartProfile profile;
  for (std::size_t i = 0; i < n; ++i) {
    const PagePoint start = walk.at;
    const double heading = walk.heading;
    walk.Straight(straights[i]);
    const PagePoint along = Along(heading);
    // Written outside the bend after it (the last flange: the bend before).
    const double turn = i + 1 < n ? turns[i] : turns[i - 1];
    const PagePoint outward = (turn > 0 ? -1.0 : 1.0) * LeftOf(heading);
    const PagePoint face = e / 2 * outward;
    const PagePoint from = start - (i > 0 ? setbacks[i - 1] : 0) * along + face;
    const PagePoint to = walk.at + (i + 1 < n ? setbacks[i] : 0) * along + face;
    profile.dimensions.push_back({from, to, outward, sheet.Written(part.dimensions[i])});
    if (i + 1 < n) walk.Turn(turns[i], rho);
  }

  for (std::size_t k = 0; k < walk.points.size(); ++k) {
    profile.section.push_back(walk.points[k] + e / 2 * walk.normals[k]);
  }
  for (std::size_t k = walk.points.size(); k-- > 0;) {
    profile.section.push_back(walk.points[k] - e / 2 * walk.normals[k]);
  }
  profile.section.push_back(profile.section.front());
  PageBox extent = BoundsOf(profile.section);
  for (const ProfileDimension& d : profile.dimensions) {
    if (!Finite(d.from) || !Finite(d.to)) return Failed(kTooLarge);
    extent = United(extent, SpanBox(d.from, d.to));
  }
  for (const PagePoint& p : profile.section) {
    if (!Finite(p)) return Failed(kTooLarge);
  }
  profile.extent = extent;
  return profile;
}

double PaintProfile(PageCanvas& canvas, const PageBox& area, const PartProfile& profile,
                    const ProfileStyle& style) {
  const double mm = style.units_per_mm;
  if (!profile.failure.empty()) {
    DrawFailure(canvas, area, profile.failure, style.text);
    return 0;
  }
  if (profile.section.empty()) return 0;
  const PageBox room = area.Adjusted(kDimensionRoom * mm, kDimensionRoom * mm, -kDimensionRoom * mm,
                                     -kDimensionRoom * mm);
  const PageBox& extent = profile.extent;
  // A part without width or height fits on the other side alone.
  const double across = extent.width > 0 ? room.width / extent.width : HUGE_VAL;
  const double down = extent.height > 0 ? room.height / extent.height : HUGE_VAL;
  double scale = std::min(across, down) / mm;
  if (style.fit == ProfileFit::kStandardScale && std::isfinite(scale) && scale > 0) {
    scale = StandardScale(scale);
  }
  const double units = scale * mm;
  if (!(room.width > 0 && room.height > 0)) return 0;
  if (!std::isfinite(units) || !(units > 0)) {
    DrawFailure(canvas, area, std::isfinite(units) ? kTooLarge : kTooSmall, style.text);
    return 0;
  }
  const ToCanvas to_canvas(room, extent, units);
  std::vector<PagePoint> section;
  section.reserve(profile.section.size());
  for (const PagePoint& p : profile.section) section.push_back(to_canvas(p));
  canvas.Polygon(section, kSheetFill,
                 Stroke{kBlack, kOutlineWidth * mm, LineCap::kFlat, LineJoin::kMiter});
  for (const ProfileDimension& d : profile.dimensions) {
    DrawDimension(canvas, to_canvas, d, style.text, mm);
  }
  return scale;
}

std::string ScaleText(double scale, const NumberFormat& format) {
  const auto ratio = static_cast<long double>(scale);
  if (ratio >= 1) return FormatReal(ratio, format) + ":1";
  return "1:" + FormatReal(1 / ratio, format);
}

}  // namespace cintrelle
