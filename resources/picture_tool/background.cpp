#include "picture_tool/background.h"

#include "picture_tool/canvas.h"
#include "picture_tool/palette.h"
#include "picture_tool/stroke_font.h"

#include <stdexcept>

namespace cintrelle::picture {

namespace {

void RequireSpan(const Lettering& word, int right) {
  if (word.Right() != right) throw std::logic_error("lettering does not end on its column");
}

}  // namespace

void PaintRegions(Canvas& canvas) {
  // The ground is black already. The panel: its top row is shorter, and
  // its lower part steps in on both sides.
  canvas.FillSpan(24, 211, 508, kGray);
  canvas.FillRect(211, 25, 805, 114, kGray);
  canvas.FillSpan(114, 806, 808, kGray);
  canvas.FillRect(211, 115, 804, 117, kGray);
  canvas.FillSpan(118, 212, 804, kGray);
  canvas.FillRect(213, 119, 804, 296, kGray);
  // The tab on the right and the band on the left, which with the panel
  // make one gray band across the whole picture.
  canvas.FillRect(806, 56, 845, 113, kGray);
  canvas.FillRect(0, 76, 210, 117, kGray);
  // The logo area stays black; the red rule closes it from below.
  canvas.FillRect(0, 71, 210, 75, kRed);
}

namespace {

// "BENDING CALCULATOR" in the French title's letters and spacing, ending on
// the same column.
void PaintEnglishTitle(Canvas& canvas) {
  const Lettering words[] = {
      {"BENDING", 566, 27, 15, 2.0, {12, 10, 12, 13, 2, 12, 14}, {2, 2, 2, 2, 2, 2}},
      {"CALCULATOR",
       662,
       27,
       15,
       2.0,
       {12, 13, 10, 12, 12, 10, 13, 12, 14, 12},
       {2, 2, 2, 2, 2, 2, 1, 2, 2}},
  };
  RequireSpan(words[0], 652);
  RequireSpan(words[1], 798);
  for (const Lettering& word : words) PaintLettering(canvas.Image(), word, kBlack);
}

}  // namespace

void PaintTitle(Canvas& canvas, Title title) {
  if (title == Title::kEnglish) {
    PaintEnglishTitle(canvas);
    return;
  }
  // "CALCULATEUR DE PLIAGE": 15-pixel capitals with 2-pixel strokes on
  // rows 27..41. The A-T pair is kerned one column tighter.
  const Lettering words[] = {
      {"CALCULATEUR",
       536,
       27,
       15,
       2.0,
       {12, 13, 10, 12, 12, 10, 13, 12, 10, 12, 12},
       {2, 2, 2, 2, 2, 2, 1, 2, 2, 2}},
      {"DE", 692, 27, 15, 2.0, {13, 10}, {3}},
      {"PLIAGE", 727, 27, 15, 2.0, {11, 10, 2, 13, 14, 10}, {2, 3, 3, 2, 2}},
  };
  RequireSpan(words[0], 682);
  RequireSpan(words[1], 717);
  RequireSpan(words[2], 798);
  for (const Lettering& word : words) PaintLettering(canvas.Image(), word, kBlack);
}

void PaintLogo(Canvas& canvas) {
  // The project's name, bold white capitals filling x 43..207, y 47..64.
  const Lettering name{
      "CINTRELLE", 43, 47, 18, 3.0, {17, 3, 17, 17, 16, 14, 13, 13, 14}, {5, 5, 5, 5, 6, 5, 5, 5}};
  RequireSpan(name, 207);
  PaintLettering(canvas.Image(), name, kWhite);
}

}  // namespace cintrelle::picture
