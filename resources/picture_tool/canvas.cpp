/*
 * Works out which pixels a shape covers and writes them one at a time into a QImage. The polygon
 * fills walk the shape's bounding box and ask Contains about each pixel, while spans, rectangles
 * and lines step through their pixels directly. Each shape's writes end in Set, so shapes may
 * overhang the picture. Nothing is blended: the later call wins, so the order of calls decides
 * what lies in front.
 */
#include "picture_tool/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace cintrelle::picture {

namespace {

bool OnSegment(Point a, Point b, int x, int y) {
  const long long cross =
      static_cast<long long>(b.x - a.x) * (y - a.y) - static_cast<long long>(b.y - a.y) * (x - a.x);
  return cross == 0 && x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) &&
         y >= std::min(a.y, b.y) && y <= std::max(a.y, b.y);
}

struct Box {
  int left, top, right, bottom;
};

// The polygon must have at least one corner, since front() on an empty vector is undefined.
Box bounds(const Polygon& polygon) {
  Box box{polygon.front().x, polygon.front().y, polygon.front().x, polygon.front().y};
  for (const Point p : polygon) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

}  // namespace

bool Contains(const Polygon& polygon, int x, int y) {
  // Exact integer arithmetic: the border is decided the same way everywhere.
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i];
    const Point b = polygon[j];
    if (OnSegment(a, b, x, y)) return true;
    // An end lying on row y counts as not below it, so a side passing down through a corner flips
    // once: for corners at y 2, 5, 9 and row 5, only the 5-9 edge counts.
    if ((a.y > y) != (b.y > y)) {
      // Is x left of the edge's crossing with row y?
      const long long lhs = static_cast<long long>(x - a.x) * (b.y - a.y);
      const long long rhs = static_cast<long long>(y - a.y) * (b.x - a.x);
      // Both sides were multiplied by b.y - a.y, so a negative value reverses the comparison.
      if (b.y > a.y ? lhs < rhs : lhs > rhs) inside = !inside;
    }
  }
  return inside;
}

Canvas::Canvas(int width, int height, QRgb ground) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(ground);
}

QRgb Canvas::At(int x, int y) const { return image_.pixel(x, y) | 0xff000000u; }

void Canvas::Set(int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixel(x, y, colour);
}

void Canvas::FillSpan(int y, int left, int right, QRgb colour) {
  for (int x = left; x <= right; ++x) Set(x, y, colour);
}

void Canvas::FillRect(int left, int top, int right, int bottom, QRgb colour) {
  for (int y = top; y <= bottom; ++y) FillSpan(y, left, right, colour);
}

void Canvas::FillPolygon(const Polygon& polygon, QRgb colour) {
  const Box box = bounds(polygon);
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x)
      if (Contains(polygon, x, y)) Set(x, y, colour);
}

void Canvas::SolidPolygon(const Polygon& polygon, QRgb colour) {
  FillPolygon(polygon, colour);
  for (std::size_t i = 0; i < polygon.size(); ++i)
    Line(polygon[i], polygon[(i + 1) % polygon.size()], colour);
}

void Canvas::OutlinedPolygon(const Polygon& polygon, QRgb fill, QRgb outline, int width) {
  const Box box = bounds(polygon);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!Contains(polygon, x, y)) continue;
      bool interior = true;
      // Tests a disc of offsets: with width 3, (2, 2) counts as 8 <= 9, but (3, 1) gives 10 and is
      // skipped.
      for (int dy = -width; dy <= width && interior; ++dy)
        for (int dx = -width; dx <= width && interior; ++dx)
          if (dx * dx + dy * dy <= width * width && !Contains(polygon, x + dx, y + dy))
            interior = false;
      Set(x, y, interior ? fill : outline);
    }
  }
}

void Canvas::Line(Point from, Point to, QRgb colour) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  Point p = from;
  for (;;) {
    Set(p.x, p.y, colour);
    if (p.x == to.x && p.y == to.y) break;
    // Taken once, so both tests see the same error and one turn can step diagonally: (0, 0) to (2,
    // 1) paints (0, 0), (1, 1), (2, 1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
  }
}

}  // namespace cintrelle::picture
