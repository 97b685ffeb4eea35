#pragma once

#include "picture_tool/supersampler.h"

#include <vector>

namespace cintrelle::picture {

struct Corner {
  double x;
  double y;
};

// A rectangle with quarter-circle corners of the given radius.
Figure RoundedRect(double left, double top, double right, double bottom, double radius);

// A polygon's inside, by the even-odd rule.
Figure PolygonFigure(const std::vector<Corner>& corners);

// The band of the given width centred on a closed polygon's outline, with
// mitred joins, as a pen strokes it: between the outline moved out by half
// the width and moved in by half the width, each side's line kept parallel.
// Throws on a corner so sharp that its mitre would reach past twice the
// half-width.
Figure MitredStroke(const std::vector<Corner>& corners, double width);

}  // namespace cintrelle::picture
