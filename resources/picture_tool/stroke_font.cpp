#include "picture_tool/stroke_font.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace cintrelle::picture {

namespace {

QRectF ellipse(double cx, double cy, double rx, double ry) {
  return {cx - rx, cy - ry, 2 * rx, 2 * ry};
}

// Adds a straight stroke that runs `over` past both ends, so that where the
// cell clips it the cut is square to the cell's edge.
void AddLine(QPainterPath& path, QPointF a, QPointF b, double over) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  const QPointF unit = d / length;
  path.moveTo(a - unit * over);
  path.lineTo(b + unit * over);
}

// Horizontal offset from a slanted stroke's centre line to its edge.
double HalfSpan(double half_stroke, double run, double rise) {
  return half_stroke * std::hypot(run, rise) / rise;
}

// The centre line of the bowl of P and R: a bar from the stem, a half turn
// down the right side, a bar back to the stem. Returns the bowl's bottom.
// The bowl closes just below half height, lower in small letters so that
// its counter stays at least one and a half strokes tall.
double AddBowl(QPainterPath& path, double w, double h, double s) {
  const double m = s / 2;
  const double bottom = std::max(std::floor(h / 2 + 0.5) - std::floor(s / 2) + m, 2.5 * s + m);
  const double r = (bottom - m) / 2;
  const double cx = w - m - r;
  path.moveTo(m, m);
  path.lineTo(cx, m);
  path.arcTo(ellipse(cx, m + r, r, r), 90, -180);
  path.lineTo(m, bottom);
  return bottom;
}

QPainterPath CentreLine(char letter, double w, double h, double s) {
  const double m = s / 2;  // inset of a stroke's centre from the cell's edge
  const double over = s;   // run-out of open ends past the cell
  const double rx = (w - s) / 2;
  const double ry = std::min(rx, (h - s) / 2);
  const QRectF upper = ellipse(w / 2, m + ry, rx, ry);
  const QRectF lower = ellipse(w / 2, h - m - ry, rx, ry);
  const double bar_top =
      std::floor(h / 2 + 0.5) - std::floor(s / 2);    // bars just below half height
  const double middle = std::floor((h - s) / 2) + m;  // E's middle bar, just above

  QPainterPath p;
  switch (letter) {
    case 'A':
    case 'V': {
      // Two legs from the feet to the apex; V is A upside down, without the bar.
      double foot = m;
      for (int i = 0; i < 4; ++i) foot = HalfSpan(m, w / 2 - foot, h);
      const double apex_y = letter == 'A' ? 0 : h;
      const double foot_y = h - apex_y;
      AddLine(p, {foot, foot_y}, {w / 2, apex_y}, over);
      AddLine(p, {w - foot, foot_y}, {w / 2, apex_y}, over);
      if (letter == 'A') {
        const double y = std::round(h * 0.6) + m;
        const double inset = foot + (w / 2 - foot) * (h - y) / h;
        p.moveTo(inset, y);
        p.lineTo(w - inset, y);
      }
      break;
    }
    case 'C':
    case 'G':
      p.arcMoveTo(upper, 40);
      p.arcTo(upper, 40, 140);
      p.lineTo(m, h - m - ry);
      if (letter == 'C') {
        p.arcTo(lower, 180, 140);
      } else {
        p.arcTo(lower, 180, 180);
        p.lineTo(w - m, bar_top + m);
        p.lineTo(std::round(w / 2), bar_top + m);
      }
      break;
    case 'B': {
      // Two bowls on the stem, the upper one a pixel narrower, meeting at
      // E's middle bar.
      const double r_upper = (middle - m) / 2;
      const double r_lower = (h - m - middle) / 2;
      const double upper_x = w - 1 - m - r_upper;
      const double lower_x = w - m - r_lower;
      AddLine(p, {m, 0}, {m, h}, over);
      p.moveTo(m, m);
      p.lineTo(upper_x, m);
      p.arcTo(ellipse(upper_x, m + r_upper, r_upper, r_upper), 90, -180);
      p.lineTo(m, middle);
      p.moveTo(m, middle);
      p.lineTo(lower_x, middle);
      p.arcTo(ellipse(lower_x, middle + r_lower, r_lower, r_lower), 90, -180);
      p.lineTo(m, h - m);
      break;
    }
    case 'O':
      // C closed: both arcs whole, joined by the two sides.
      p.arcMoveTo(upper, 0);
      p.arcTo(upper, 0, 180);
      p.lineTo(m, h - m - ry);
      p.arcTo(lower, 180, 180);
      p.closeSubpath();
      break;
    case 'D': {
      const double r = std::min(rx, (h - s) / 2) - 0.5;
      p.moveTo(m, m);
      p.lineTo(w - m - r, m);
      p.arcTo(ellipse(w - m - r, m + r, r, r), 90, -90);
      p.lineTo(w - m, h - m - r);
      p.arcTo(ellipse(w - m - r, h - m - r, r, r), 0, -90);
      p.lineTo(m, h - m);
      p.closeSubpath();
      break;
    }
    case 'E':
      p.moveTo(w + over, m);
      p.lineTo(m, m);
      p.lineTo(m, h - m);
      p.lineTo(w + over, h - m);
      p.moveTo(m, middle);
      p.lineTo(w - std::max(1.0, std::floor(w / 10)), middle);
      break;
    case 'I':
      p.moveTo(w / 2, -over);
      p.lineTo(w / 2, h + over);
      break;
    case 'i':
      p.moveTo(w / 2, 0);
      p.lineTo(w / 2, s);
      p.moveTo(w / 2, s + std::ceil(h / 10));
      p.lineTo(w / 2, h + over);
      break;
    case 'L':
      p.moveTo(m, -over);
      p.lineTo(m, h - m);
      p.lineTo(w + over, h - m);
      break;
    case 'N':
      AddLine(p, {m, 0}, {m, h}, over);
      AddLine(p, {w - m, 0}, {w - m, h}, over);
      AddLine(p, {m, 0}, {w - m, h}, over);
      break;
    case 'P':
    case 'R': {
      const double bottom = AddBowl(p, w, h, s);
      AddLine(p, {m, m}, {m, h}, over);
      if (letter == 'R') {
        const QPointF start{w * 0.45, bottom};
        const QPointF end{w - m * 0.8, h};
        AddLine(p, start, end, over);
      }
      break;
    }
    case 'T':
      AddLine(p, {0, m}, {w, m}, over);
      AddLine(p, {w / 2, m}, {w / 2, h}, over);
      break;
    case 'U':
      p.moveTo(m, -over);
      p.lineTo(m, h - m - rx);
      p.arcTo(ellipse(w / 2, h - m - rx, rx, rx), 180, 180);
      p.lineTo(w - m, -over);
      break;
    default:
      throw std::invalid_argument(std::string("no glyph for letter ") + letter);
  }
  return p;
}

QPainterPath GlyphInk(char letter, double w, double h, double s) {
  QPainterPathStroker stroker;
  stroker.setWidth(s);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setMiterLimit(4);
  QPainterPath ink = stroker.createStroke(CentreLine(letter, w, h, s));
  ink.setFillRule(Qt::WindingFill);
  return ink;
}

}  // namespace

int Lettering::Right() const {
  return left + std::accumulate(widths.begin(), widths.end(), 0) +
         std::accumulate(gaps.begin(), gaps.end(), 0) - 1;
}

std::vector<GlyphShape> LayOut(const Lettering& lettering) {
  if (lettering.widths.size() != lettering.text.size() ||
      lettering.gaps.size() + 1 != lettering.text.size())
    throw std::invalid_argument("lettering needs one width per letter and one gap per pair");
  std::vector<GlyphShape> glyphs;
  int x = lettering.left;
  for (std::size_t i = 0; i < lettering.text.size(); ++i) {
    const int w = lettering.widths[i];
    QPainterPath ink = GlyphInk(lettering.text[i], w, lettering.height, lettering.stroke);
    ink.translate(x, lettering.top);
    glyphs.push_back({QRect(x, lettering.top, w, lettering.height), ink});
    if (i < lettering.gaps.size()) x += w + lettering.gaps[i];
  }
  return glyphs;
}

void PaintLettering(QImage& picture, const Lettering& lettering, QRgb ink) {
  // First the coverage of each pixel, as the rasteriser finds it...
  QImage coverage(picture.size(), QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  const std::vector<GlyphShape> glyphs = LayOut(lettering);
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const GlyphShape& glyph : glyphs) {
      painter.setClipRect(glyph.cell);
      painter.drawPath(glyph.ink);
    }
  }
  // ...then rounded to sixteenths and mixed with the ground by hand.
  const int ink_level = qRed(ink);
  for (const GlyphShape& glyph : glyphs) {
    const QRect cell = glyph.cell.intersected(picture.rect());
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const int steps = (qAlpha(coverage.pixel(x, y)) * 16 + 127) / 255;
        if (steps == 0) continue;
        const int ground = qRed(picture.pixel(x, y));
        const int level = ground + (ink_level - ground) * steps / 16;
        picture.setPixel(x, y, qRgb(level, level, level));
      }
    }
  }
}

}  // namespace cintrelle::picture
