#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRgb>

#include <string_view>
#include <vector>

namespace cintrelle::picture {

// A line of sans-serif letters built from stroke paths, so that the picture
// comes out the same on every machine whatever fonts are installed.
//
// Each letter stands in a cell of whole pixels; its strokes are clipped to
// the cell, so the ink never leaves it and straight stems and bars that touch
// the cell's edges end on pixel boundaries, sharp. Only curves and diagonals
// are anti-aliased.
struct Lettering {
  std::string_view text;    // 'A'..'Z' and 'i'; no spaces: one word
  int left = 0;             // left column of the first cell
  int top = 0;              // top row of every cell
  int height = 0;           // cap height in pixels
  double stroke = 0;        // stroke width in pixels
  std::vector<int> widths;  // cell width of each letter
  std::vector<int> gaps;    // blank columns between neighbouring cells

  // The last column of the last cell.
  int Right() const;
};

struct GlyphShape {
  QRect cell;
  QPainterPath ink;  // may run past the cell; the cell clips it
};

std::vector<GlyphShape> LayOut(const Lettering& lettering);

// Paints the lettering in a neutral `ink` over a neutral ground. Edges are
// anti-aliased in 16 steps of coverage, so that a letter's edge pixels take
// at most 15 grays between its ground and its ink, all neutral, none of them
// one of the picture's named colours.
void PaintLettering(QImage& picture, const Lettering& lettering, QRgb ink);

}  // namespace cintrelle::picture
