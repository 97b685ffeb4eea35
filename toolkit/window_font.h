// The window's font: "MS Sans Serif" 8 pt, the free bitmap face that
// Debian's fonts-wine ships outside fontconfig's folders. Where it is missing,
// or where the screen has more than one pixel per window pixel (its one
// bitmap size cannot grow with the window), a plain scalable sans serif.
#pragma once

#include <QFont>

namespace cintrelle::toolkit {

// Registers the face once; later calls return the same font.
QFont WindowFont();

// The bitmap face has one weight: its bold has to be struck twice.
bool WindowFontIsBitmap();

}  // namespace cintrelle::toolkit
