#include "background.h"

#include "canvas.h"
#include "palette.h"
#include "stroke_font.h"

#include <stdexcept>

namespace cintrelle::picture {

namespace {

void requireSpan(const Lettering& word, int right) {
  if (word.right() != right) throw std::logic_error("lettering does not end on its column");
}

}  // namespace

void paintRegions(Canvas& canvas) {
  // The ground is black already. The panel: its top row is shorter, and
  // its lower part steps in on both sides.
  canvas.fillSpan(24, 211, 508, kGray);
  canvas.fillRect(211, 25, 805, 114, kGray);
  canvas.fillSpan(114, 806, 808, kGray);
  canvas.fillRect(211, 115, 804, 117, kGray);
  canvas.fillSpan(118, 212, 804, kGray);
  canvas.fillRect(213, 119, 804, 296, kGray);
  // The tab on the right and the band on the left, which with the panel
  // make one gray band across the whole picture.
  canvas.fillRect(806, 56, 845, 113, kGray);
  canvas.fillRect(0, 76, 210, 117, kGray);
  // The logo area stays black; the red rule closes it from below.
  canvas.fillRect(0, 71, 210, 75, kRed);
}

void paintTitle(Canvas& canvas) {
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
  requireSpan(words[0], 682);
  requireSpan(words[1], 717);
  requireSpan(words[2], 798);
  for (const Lettering& word : words) paintLettering(canvas.image(), word, kBlack);
}

void paintLogo(Canvas& canvas) {
  // The project's name, bold white capitals filling x 43..207, y 47..64.
  const Lettering name{
      "CINTRELLE", 43, 47, 18, 3.0, {17, 3, 17, 17, 16, 14, 13, 13, 14}, {5, 5, 5, 5, 6, 5, 5, 5}};
  requireSpan(name, 207);
  paintLettering(canvas.image(), name, kWhite);
}

}  // namespace cintrelle::picture
