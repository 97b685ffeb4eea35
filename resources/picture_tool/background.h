#pragma once

namespace cintrelle::picture {

class Canvas;

// The ground, the gray panel with its tab and band, the logo area with its
// red rule, and the title.
void paintRegions(Canvas& canvas);
void paintTitle(Canvas& canvas);
void paintLogo(Canvas& canvas);

}  // namespace cintrelle::picture
