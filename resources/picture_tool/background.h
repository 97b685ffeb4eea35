#pragma once

namespace cintrelle::picture {

class Canvas;

// The ground, the gray panel with its tab and band, the logo area with its
// red rule, and the title.
void PaintRegions(Canvas& canvas);
// The title in the window's language.
enum class Title { kFrench, kEnglish };
void PaintTitle(Canvas& canvas, Title title);
void PaintLogo(Canvas& canvas);

}  // namespace cintrelle::picture
