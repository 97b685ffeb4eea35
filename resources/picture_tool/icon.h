#pragma once

#include <QImage>
#include <QString>

namespace cintrelle::picture {

// The application icon: a punch bending a red sheet into a V-die, in the
// background picture's colours, on a gray tile. One description gives both
// the scalable SVG and the bitmaps.
QImage PaintIcon(int size);
QString IconSvg();

}  // namespace cintrelle::picture
