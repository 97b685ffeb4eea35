#include "picture_tool/figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace cintrelle::picture {

namespace {

struct Edge {
  Corner from;
  Corner to;
};

void AddOutline(std::vector<Edge>& edges, const std::vector<Corner>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i)
    edges.push_back({corners[i], corners[(i + 1) % corners.size()]});
}

// Inside between the first and second crossing of the row, the third and
// fourth, and so on. An edge counts on the rows from just above its lower
// end up to its upper end, so a row through a corner crosses once.
Figure EvenOdd(std::vector<Edge> edges) {
  return [edges = std::move(edges)](double y, std::vector<Stretch>& stretches) {
    std::vector<double> crossings;
    for (const Edge& e : edges) {
      if ((e.from.y > y) == (e.to.y > y)) continue;
      crossings.push_back(e.from.x + (y - e.from.y) * (e.to.x - e.from.x) / (e.to.y - e.from.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
      stretches.push_back({crossings[i], crossings[i + 1]});
  };
}

Corner UnitNormal(Corner from, Corner to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  return {dy / length, -dx / length};
}

// The outline with every side moved by `distance` along its normal, the
// moved sides meeting at their mitre points.
std::vector<Corner> MovedOutline(const std::vector<Corner>& corners, double distance) {
  const std::size_t n = corners.size();
  std::vector<Corner> moved;
  for (std::size_t i = 0; i < n; ++i) {
    const Corner here = corners[i];
    const Corner before = UnitNormal(corners[(i + n - 1) % n], here);
    const Corner after = UnitNormal(here, corners[(i + 1) % n]);
    // The mitre point m satisfies before . m = after . m = distance.
    const double join = 1 + before.x * after.x + before.y * after.y;
    if (join < 0.5) throw std::invalid_argument("corner too sharp for a mitred stroke");
    moved.push_back({here.x + distance * (before.x + after.x) / join,
                     here.y + distance * (before.y + after.y) / join});
  }
  return moved;
}

}  // namespace

Figure RoundedRect(double left, double top, double right, double bottom, double radius) {
  return [=](double y, std::vector<Stretch>& stretches) {
    if (y <= top || y > bottom) return;
    double from_centre = 0;  // height above or below the corners' centres
    if (y < top + radius)
      from_centre = top + radius - y;
    else if (y > bottom - radius)
      from_centre = y - (bottom - radius);
    const double inset = radius - std::sqrt(radius * radius - from_centre * from_centre);
    stretches.push_back({left + inset, right - inset});
  };
}

Figure PolygonFigure(const std::vector<Corner>& corners) {
  std::vector<Edge> edges;
  AddOutline(edges, corners);
  return EvenOdd(std::move(edges));
}

Figure MitredStroke(const std::vector<Corner>& corners, double width) {
  std::vector<Edge> edges;
  AddOutline(edges, MovedOutline(corners, width / 2));
  AddOutline(edges, MovedOutline(corners, -width / 2));
  return EvenOdd(std::move(edges));
}

}  // namespace cintrelle::picture
