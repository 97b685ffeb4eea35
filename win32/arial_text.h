// The texts of the Win32 canvases, GDI's and the PDF writer's: set in Arial,
// whose widths are Helvetica's, so that the PDF's standard face sets a text
// exactly where the screen shows it. Measured with the machine's own Arial,
// and placed in their box as lines, each on its baseline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/page_canvas.h"

namespace cintrelle::win32 {

// The size a text is set at: its style's, narrowed when the style says so.
double SetSize(const TextStyle& style);

// The advance of a text on one line, at a size (an em), in the same units.
double ArialWidth(std::wstring_view text, double size, bool bold);
// From one line's top to the next one's, at a size.
double ArialLineHeight(double size, bool bold);

struct SetLine {
  std::wstring text;
  double x = 0;  // its left end
  double baseline = 0;
};

struct SetText {
  double size = 0;
  std::vector<SetLine> lines;
  // To be cut off at its box: some of it stands outside, and the place does
  // not let it run past.
  bool clipped = false;
};

// The lines of a text in its box, as the canvas's TextPlace asks: broken at
// its blanks to the box's width when it wraps, each line across the box as
// placed, the lines together down it. One line centred down its box has its
// capitals and figures centred.
SetText PlaceText(const PageBox& box, std::string_view text, const TextStyle& style,
                  TextPlace place);

// A canvas whose texts are set in Arial, measured as above.
class ArialCanvas : public PageCanvas {
 public:
  double TextWidth(std::string_view text, const TextStyle& style) override;
  double LineHeight(const TextStyle& style) override;
};

}  // namespace cintrelle::win32
