#pragma once

#include <QImage>

namespace cintrelle::picture {

// The window's background picture, 846 x 321, painted from scratch. The
// result depends on nothing but this code: same input, same pixels.
// Its title in French, or in English.
QImage PaintBackgroundPicture(bool english_title = false);

}  // namespace cintrelle::picture
