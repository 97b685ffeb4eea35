#pragma once

#include <QImage>
#include <QRgb>

#include <functional>
#include <vector>

namespace cintrelle::picture {

// Anti-aliasing that comes out the same on every machine: each pixel is
// split into kSamples x kSamples samples, each sample takes the colour of
// the topmost layer that covers its centre, and the pixel is the average of
// its samples, worked out in integers. Shapes that touch leave no seam.
// Nothing here goes through Qt's painting code, which picks its blending
// code for the processor and unpremultiplies with the processor's own
// approximate reciprocal; the figures' edges are worked out with + - * /
// and sqrt on doubles only, which every x86-64 rounds alike.
inline constexpr int kSamples = 16;

// The part of a row that a figure covers: every x with left < x <= right,
// in pixels.
struct Stretch {
  double left;
  double right;
};

// A figure, asked for the stretches it covers on the horizontal line at
// height y (in pixels); it appends them to the list, in any order.
using Figure = std::function<void(double y, std::vector<Stretch>& stretches)>;

struct Layer {
  Figure figure;
  QRgb colour;  // opaque
};

// Paints the layers back to front on a transparent ground.
QImage Supersample(int width, int height, const std::vector<Layer>& layers);

}  // namespace cintrelle::picture
