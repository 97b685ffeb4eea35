// The size at which the window lays out its design. Where the window fits
// the screen, or where Qt's device pixel ratio can shrink it without going
// below one screen pixel per window pixel (RestartToFitScreen), the design
// is laid out as it stands. On a screen smaller than that (an 800 x 600
// panel), the window lays out every place, size, letter and the picture at
// the factor that fits, still one screen pixel per window pixel: Qt draws
// widgets wrongly below that ratio (grey blocks, cut captions).
#pragma once

#include <QRect>

#include "window/design.h"

namespace cintrelle::qt {

// Worked out from the primary screen the first time; 1 when there is none.
double WindowScale();

// A length or place of the design at a scale: the nearest pixel, a half
// away from zero.
int Scaled(int design_pixels, double scale);
// A rectangle of the design at a scale: its edges scaled, so that neighbours
// keep their gaps.
QRect Scaled(const QRect& design_rectangle, double scale);

// The same at the window's scale.
int ToWindow(int design_pixels);
QRect ToWindow(const QRect& design_rectangle);
QRect ToWindow(const design::Control& control);

}  // namespace cintrelle::qt
