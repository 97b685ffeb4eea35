#include "picture_tool/diagram.h"

#include "picture_tool/canvas.h"
#include "picture_tool/palette.h"
#include "picture_tool/stroke_font.h"

#include <cmath>

namespace cintrelle::picture {

namespace {

// The die: a light-gray block with a white border, and a 90-degree groove
// centred on x 118, black inside, lined by two white faces.
void PaintDie(Canvas& canvas) {
  canvas.OutlinedPolygon({{45, 208}, {191, 208}, {191, 273}, {45, 273}}, kLightGray, kWhite, 3);
  for (int d = 0; d <= 31; ++d) {
    const int y = 208 + d;
    canvas.FillSpan(y, 87 + d, 149 - d, kWhite);  // the faces, 5 columns wide, meet at (118, 239)
    if (d <= 26) canvas.FillSpan(y, 92 + d, 144 - d, kBlack);  // the groove closes at (118, 234)
  }
}

const Polygon kPunch{{89, 130}, {131, 130}, {131, 175}, {146, 190}, {118, 218}, {89, 189}};
const Polygon kBentSheet{{45, 163}, {118, 218}, {149, 197}, {152, 200}, {118, 224}, {40, 167}};

// A filled arrowhead on a vertical line: `length` rows from its tip, widening
// to `half_width` columns either side. `step` is +1 when it points down.
void VerticalArrowhead(Canvas& canvas, Point tip, int step, int length, int half_width) {
  for (int r = 0; r < length; ++r) {
    const int half =
        static_cast<int>(std::floor(half_width * r / static_cast<double>(length - 1) + 0.5));
    canvas.FillSpan(tip.y - step * r, tip.x - half, tip.x + half, kWhite);
  }
}

// An open arrowhead on a horizontal line: two barbs leaving the tip at a
// slope of one row in two columns. `step` is +1 when it points right.
void OpenArrowhead(Canvas& canvas, Point tip, int step, int length) {
  for (int k = 1; k <= length; ++k) {
    const int rise = (k + 1) / 2;
    canvas.Set(tip.x - step * k, tip.y - rise, kWhite);
    canvas.Set(tip.x - step * k, tip.y + rise, kWhite);
  }
}

// A small filled arrowhead pointing along a diagonal (dx, dy = +1 or -1),
// some four pixels long and three wide at its base.
void DiagonalArrowhead(Canvas& canvas, Point tip, int dx, int dy) {
  canvas.FillPolygon({tip, {tip.x - 4 * dx, tip.y - 2 * dy}, {tip.x - 2 * dx, tip.y - 4 * dy}},
                     kWhite);
}

void PaintSheets(Canvas& canvas) {
  // The flat sheet's fill and ends first: the punch, the bent sheet and the
  // radius arrow stand in front of it, but its top and bottom edges are
  // drawn over them afterwards.
  canvas.FillRect(22, 201, 161, 206, kGray);
  canvas.FillRect(21, 200, 21, 207, kRed);
  canvas.FillRect(162, 200, 162, 207, kRed);
  canvas.OutlinedPolygon(kPunch, kLightGray, kWhite, 3);
  canvas.SolidPolygon(kBentSheet, kRed);
  // The inner radius: from under the letters down to the punch tip.
  canvas.Line({118, 192}, {118, 217}, kWhite);
  VerticalArrowhead(canvas, {118, 213}, +1, 5, 2);
  canvas.FillSpan(200, 21, 162, kRed);
  canvas.FillSpan(207, 21, 162, kRed);
}

// The bend angle: two sides of a square standing on its corner on the flat
// sheet, under the punch tip, and a piece of a third side.
void PaintAngleLines(Canvas& canvas) {
  canvas.Line({91, 174}, {118, 200}, kBlue);
  canvas.Line({118, 200}, {145, 173}, kBlue);
  canvas.Line({145, 173}, {129, 157}, kBlue);
}

void PaintForce(Canvas& canvas) {
  canvas.FillRect(110, 132, 121, 140, kYellow);
  canvas.SolidPolygon({{106, 141}, {125, 141}, {116, 153}}, kYellow);
  // F in block strokes 3 pixels wide.
  canvas.FillRect(139, 129, 141, 142, kYellow);
  canvas.FillRect(139, 129, 148, 131, kYellow);
  canvas.FillRect(139, 135, 146, 137, kYellow);
}

void PaintDimensions(Canvas& canvas) {
  // P, the punch depth: from the top of the flat sheet to the punch tip.
  canvas.FillSpan(200, 163, 205, kWhite);
  canvas.FillSpan(218, 118, 205, kWhite);
  canvas.Line({202, 193}, {202, 226}, kWhite);
  VerticalArrowhead(canvas, {202, 199}, +1, 7, 3);
  VerticalArrowhead(canvas, {202, 221}, -1, 6, 3);

  // V, the die width: between the groove's top corners.
  canvas.Line({90, 211}, {90, 256}, kWhite);
  canvas.Line({146, 211}, {146, 257}, kWhite);
  canvas.Line({90, 252}, {146, 252}, kWhite);
  OpenArrowhead(canvas, {90, 252}, -1, 5);
  OpenArrowhead(canvas, {146, 252}, +1, 5);

  // E, the thickness: the sheet's two faces run on past its upper end and
  // a short dimension line crosses them, its arrowheads outside them.
  canvas.Line({45, 162}, {32, 152}, kWhite);
  canvas.Line({39, 166}, {26, 156}, kWhite);
  canvas.Line({27, 163}, {40, 150}, kWhite);
  DiagonalArrowhead(canvas, {30, 160}, +1, -1);
  DiagonalArrowhead(canvas, {36, 154}, -1, +1);
}

void PaintLetters(Canvas& canvas) {
  const Lettering letters[] = {
      {"Ri", 113, 182, 10, 2.0, {7, 2}, {2}},
      {"P", 177, 176, 10, 2.0, {7}, {}},
      {"V", 114, 256, 10, 2.0, {9}, {}},
      {"E", 21, 143, 10, 2.0, {6}, {}},
  };
  for (const Lettering& letter : letters) PaintLettering(canvas.Image(), letter, kWhite);
}

}  // namespace

void PaintDiagram(Canvas& canvas) {
  // Back to front: each step draws over what the steps before it left.
  PaintDie(canvas);
  PaintSheets(canvas);
  PaintAngleLines(canvas);
  PaintForce(canvas);
  PaintDimensions(canvas);
  PaintLetters(canvas);
}

}  // namespace cintrelle::picture
