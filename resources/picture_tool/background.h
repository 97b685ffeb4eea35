#pragma once

namespace cintrelle::picture {

class Canvas;

// The ground, the gray panel with its tab and band, the logo area with its
// red rule, and the title.
void PaintRegions(Canvas& canvas);
void PaintTitle(Canvas& canvas);
void PaintLogo(Canvas& canvas);

}  // namespace cintrelle::picture
