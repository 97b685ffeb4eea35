// What assistive technologies read of the painted captions: each is a static
// text of the client area, in its design place among the client's children
// (the captions first, then the boxes and spinners, as when they were label
// widgets), with its caption as its name and its hint as its description.
#pragma once

#include <QAccessible>

namespace cintrelle::qt {

// Makes the client area answer for its captions; once per program.
void InstallCaptionAccessibility();

}  // namespace cintrelle::qt
