#pragma once

#include <QImage>

namespace cintrelle::picture {

// The window's background picture, 846 x 321, painted from scratch. The
// result depends on nothing but this code: same input, same pixels.
QImage PaintBackgroundPicture();

}  // namespace cintrelle::picture
