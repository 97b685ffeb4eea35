/*
 * Works out one shrink factor for the whole window and converts design lengths and rectangles to
 * window pixels with it.
 */
#include "qt/window_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include <cmath>
#include <optional>

#include "qt/display.h"

namespace cintrelle::qt {

namespace {

double ScaleForPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 1;
  const std::optional<double> factor = ShrinkToFit(
      QSize(design::kWindow.width, design::kWindow.height), screen->availableGeometry().size());
  // The device pixel ratio shrinks the window where it can.
  if (!factor || screen->devicePixelRatio() * *factor >= 1) return 1;
  // Reached only when ratio times factor is below 1: a factor of 0.9 is returned at ratio 1, but
  // at ratio 2 the product is 1.8 and the scale stays 1.
  return *factor;
}

}  // namespace

double WindowScale() {
  // Kept for the whole run, so a first call before the application has a screen would fix it at 1.
  static const double scale = ScaleForPrimaryScreen();
  return scale;
}

int Scaled(int design_pixels, double scale) {
  return static_cast<int>(std::lround(design_pixels * scale));
}

QRect Scaled(const QRect& design_rectangle, double scale) {
  const int left = Scaled(design_rectangle.left(), scale);
  const int top = Scaled(design_rectangle.top(), scale);
  // The width is the difference of rounded edges: at scale 0.5, left 3 and width 5 give edges 2
  // and 4, so width 2, where rounding 2.5 alone would give 3 and overlap a neighbour starting at
  // 8.
  return {left, top, Scaled(design_rectangle.left() + design_rectangle.width(), scale) - left,
          Scaled(design_rectangle.top() + design_rectangle.height(), scale) - top};
}

int ToWindow(int design_pixels) { return Scaled(design_pixels, WindowScale()); }

QRect ToWindow(const QRect& design_rectangle) { return Scaled(design_rectangle, WindowScale()); }

QRect ToWindow(const design::Control& control) {
  return ToWindow(QRect(control.left, control.top, control.width, control.height));
}

}  // namespace cintrelle::qt
