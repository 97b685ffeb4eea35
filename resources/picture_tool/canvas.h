#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace cintrelle::picture {

struct Point {
  int x;
  int y;
};

// Corners given as pixel centres; a pixel belongs to the polygon when its
// centre lies inside it or on its border.
using Polygon = std::vector<Point>;

bool Contains(const Polygon& polygon, int x, int y);

// A picture painted pixel by pixel, without anti-aliasing, so that every
// shape keeps the exact colours and edges it is given. Writes outside the
// picture are ignored. All ranges include both ends.
class Canvas {
 public:
  Canvas(int width, int height, QRgb ground);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  QRgb At(int x, int y) const;
  void Set(int x, int y, QRgb colour);
  void FillRect(int left, int top, int right, int bottom, QRgb colour);
  void FillSpan(int y, int left, int right, QRgb colour);
  void FillPolygon(const Polygon& polygon, QRgb colour);
  // Fills the polygon and runs a 1-pixel line along each side, the way a
  // polygon drawn with a pen and a brush of one colour comes out: the
  // sides are fully covered, not only the pixels whose centres are inside.
  void SolidPolygon(const Polygon& polygon, QRgb colour);
  // Fills the polygon and draws its outline inside its border: a pixel is
  // outline when some pixel within `width` of it (Euclidean) is outside.
  void OutlinedPolygon(const Polygon& polygon, QRgb fill, QRgb outline, int width);
  // A 1-pixel Bresenham line, both ends included.
  void Line(Point from, Point to, QRgb colour);

 private:
  QImage image_;
};

}  // namespace cintrelle::picture
