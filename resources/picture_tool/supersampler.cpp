#include "picture_tool/supersampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace cintrelle::picture {

namespace {

// The first and last sample columns whose centres, at (k + 0.5) / kSamples,
// lie in the stretch. Scaling by a power of two and taking a half away are
// exact, so the bounds depend on nothing but the stretch.
int FirstColumn(double left) { return static_cast<int>(std::floor(left * kSamples - 0.5)) + 1; }
int LastColumn(double right) { return static_cast<int>(std::floor(right * kSamples - 0.5)); }

struct Sums {
  std::uint32_t count = 0;
  std::uint32_t red = 0, green = 0, blue = 0;
};

// Rounds numerator / denominator to the nearest whole number, halves up.
std::uint32_t rounded(std::uint32_t numerator, std::uint32_t denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

QRgb average(const Sums& sums) {
  if (sums.count == 0) return 0;
  constexpr std::uint32_t kAll = kSamples * kSamples;
  // The covered samples' own colour, and how much of the pixel they cover.
  return qRgba(static_cast<int>(rounded(sums.red, sums.count)),
               static_cast<int>(rounded(sums.green, sums.count)),
               static_cast<int>(rounded(sums.blue, sums.count)),
               static_cast<int>(rounded(255 * sums.count, kAll)));
}

}  // namespace

QImage Supersample(int width, int height, const std::vector<Layer>& layers) {
  QImage image(width, height, QImage::Format_ARGB32);
  const int columns = width * kSamples;
  std::vector<std::size_t> topmost(static_cast<std::size_t>(columns));  // layer + 1, 0 for none
  std::vector<Sums> sums(static_cast<std::size_t>(width));
  std::vector<Stretch> stretches;

  for (int py = 0; py < height; ++py) {
    std::fill(sums.begin(), sums.end(), Sums{});
    for (int sy = 0; sy < kSamples; ++sy) {
      const double y = py + (sy + 0.5) / kSamples;
      std::fill(topmost.begin(), topmost.end(), 0);
      for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        stretches.clear();
        layers[layer].figure(y, stretches);
        for (const Stretch& stretch : stretches) {
          const int first = std::max(FirstColumn(stretch.left), 0);
          const int last = std::min(LastColumn(stretch.right), columns - 1);
          for (int k = first; k <= last; ++k) topmost[static_cast<std::size_t>(k)] = layer + 1;
        }
      }
      for (int k = 0; k < columns; ++k) {
        const std::size_t layer = topmost[static_cast<std::size_t>(k)];
        if (layer == 0) continue;
        const QRgb colour = layers[layer - 1].colour;
        Sums& pixel = sums[static_cast<std::size_t>(k / kSamples)];
        ++pixel.count;
        pixel.red += static_cast<std::uint32_t>(qRed(colour));
        pixel.green += static_cast<std::uint32_t>(qGreen(colour));
        pixel.blue += static_cast<std::uint32_t>(qBlue(colour));
      }
    }
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = 0; px < width; ++px) line[px] = average(sums[static_cast<std::size_t>(px)]);
  }
  return image;
}

}  // namespace cintrelle::picture
