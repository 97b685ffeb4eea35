// Le développé as a printed page: A4 landscape, a header with the window's
// thickness, die, radius, Re and A%, the part's profile to a standard scale
// on the left, the table of flanges and bends on the right with the flat
// length under it, and a footer with the flanges' convention, the program's
// name and version.
//
// Laid out once, in page units, on any canvas: the printer and the PDF of
// either binding, and a test's picture.
#pragma once

#include "window/flat_length_sheet.h"
#include "window/page_canvas.h"

namespace cintrelle {

// The document's title, in the PDF and the print queue.
inline constexpr char kFlatLengthDocument[] = "Développé";

// The whole sheet, white where nothing is drawn.
void PaintFlatLengthPage(PageCanvas& canvas, const FlatLengthSheet& sheet);

// Where the profile is drawn, in millimetres from the sheet's top-left corner.
PageBox FlatLengthProfileArea();

}  // namespace cintrelle
