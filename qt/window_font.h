// The window's font: "MS Sans Serif" 8 pt, the free bitmap face that
// Debian's fonts-wine ships outside fontconfig's folders. Where it is missing,
// or where the screen has more than one pixel per window pixel (its one
// bitmap size cannot grow with the window), a plain scalable sans serif.
#pragma once

#include <QFont>

namespace cintrelle::qt {

struct WindowFace {
  QFont font;
  // The bitmap face has one weight: its bold has to be struck twice.
  bool bitmap = false;
};

// Registers the face the first time; later calls return the same face.
const WindowFace& WindowFont();

// The scalable sans serif in bold, its digits as tall as the window font's:
// the face a text too wide for its box is condensed in.
QFont CondensedFont();

}  // namespace cintrelle::qt
