// The window's font: "MS Sans Serif" 8 pt, the free bitmap face that
// Debian's fonts-wine ships outside fontconfig's folders, or a plain sans
// serif where it is missing.
#pragma once

#include <QFont>

namespace cintrelle::toolkit {

// Registers the face once; later calls return the same font.
QFont WindowFont();

// The bitmap face has one weight: its bold has to be struck twice.
bool WindowFontIsBitmap();

}  // namespace cintrelle::toolkit
