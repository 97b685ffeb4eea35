/*
 * Draws a flat length sheet as one page, from the figures the sheet already holds; the part is not
 * worked out again here. The header comes first, then the profile on the left, then the table on
 * the right. PaintTable returns the height where its last row ends, and PaintTotal places the note
 * and the flat length, or the failure's text, below it. PaintProfileArea and FlatLengthProfileArea
 * build the same rectangle from the same constants, so they must change together.
 */
#include "window/flat_length_page.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "window/flange_convention.h"
#include "window/page_layout.h"
#include "window/part_profile.h"

namespace cintrelle {

namespace {

constexpr double kBodyTop = 290;
constexpr double kProfileRight = 1720;
constexpr double kProfileBottom = 1930;
constexpr double kTableLeft = 1800;
constexpr double kHeaderHeight = 75;
constexpr double kLargestRow = 64;
// Limits the rows alone: when they reach down to 1640, the total's box runs from 1750 to 1860,
// still above the profile's bottom at 1930.
constexpr double kTableBottom = 1640;  // the total and the note below it
constexpr double kTotalPoints = 20;

// The table's columns: width and heading.
struct Column {
  double width;
  const char* heading;
};
constexpr Column kColumns[] = {{130, "Cote"},
                               {240, "Longueur (mm)"},
                               {240, "Angle du pli (d°)"},
                               {210, "Sens"},
                               {230, "DeltaL (mm)"}};

// The columns touch, so a cell's left edge is the sum of the widths before it: column 2 starts at
// 1800 + 130 + 240 = 2170.
PageBox Cell(std::size_t column, double top, double height) {
  double left = kTableLeft;
  for (std::size_t c = 0; c < column; ++c) left += kColumns[c].width;
  return {left, top, kColumns[column].width, height};
}

void PaintProfileArea(PageCanvas& canvas, const FlatLengthSheet& sheet) {
  const PageBox area{kPageLeft, kBodyTop, kProfileRight - kPageLeft, kProfileBottom - kBodyTop};
  canvas.Frame(area, kGridLine);
  const double scale =
      PaintProfile(canvas, area, ProfileOf(sheet),
                   {kPageUnitsPerMm, PageType(kNotePoints), ProfileFit::kStandardScale});
  // The scale is known only once PaintProfile has chosen it; without a positive one there is
  // nothing to write.
  if (scale > 0) {
    canvas.Text(area.Adjusted(20, 0, -20, -10), "Échelle " + ScaleText(scale, sheet.format),
                PageType(kNotePoints), {Across::kStart, Down::kBottom});
  }
}

double PaintTable(PageCanvas& canvas, const FlatLengthSheet& sheet) {
  const PartRows& rows = sheet.rows;
  const std::size_t n = rows.dimensions.size();
  const double top = kBodyTop;
  // The rows share 1640 - 290 - 75 = 1275 units. Nineteen rows could have 67 each and are held to
  // 64; from twenty they shrink, to 42.5 at thirty. The text shrinks later, because of the 1.15
  // below: it keeps its full size up to 22 rows and falls to about 76 % at thirty.
  const double row_height =
      std::min(kLargestRow, (kTableBottom - top - kHeaderHeight) / static_cast<double>(n));
  // The figures' size follows the rows' height when many rows make them low.
  const double points = std::min(kCellPoints, kCellPoints * row_height / kLargestRow * 1.15);
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    const PageBox cell = Cell(c, top, kHeaderHeight);
    canvas.Fill(cell, kHeaderFill);
    canvas.Frame(cell, kGridLine);
    DrawFitted(canvas, cell, kColumns[c].heading, PageType(kNotePoints, true), kCellPadding);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double row_top = top + kHeaderHeight + static_cast<double>(i) * row_height;
    const bool bend = i < rows.angles.size();
    // Row i pairs flange i with the bend after it, so the last row leaves its bend cells blank.
    // The bend test must come before the indexing, as angles and directions have one entry fewer
    // than dimensions. With a part, lengths and angles are the values the rule read, written again
    // in the sheet's format; without one they are the texts as typed.
    const std::string texts[] = {
        std::to_string(i + 1),
        sheet.part ? sheet.Written(sheet.part->dimensions[i]) : rows.dimensions[i],
        bend ? (sheet.part ? sheet.Written(sheet.part->angles[i]) : rows.angles[i]) : "",
        bend ? DirectionText(rows.directions[i]) : "",
        bend && sheet.part ? sheet.part->deduction_texts[i] : ""};
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
      const PageBox cell = Cell(c, row_top, row_height);
      if (c == 0) {
        canvas.Fill(cell, kHeaderFill);
      } else if (i % 2 == 1) {
        canvas.Fill(cell, kStripeFill);
      }
      canvas.Frame(cell, kGridLine);
      DrawFitted(canvas, cell, texts[c], PageType(points, c == 0), kCellPadding);
    }
  }
  return top + kHeaderHeight + static_cast<double>(n) * row_height;
}

void PaintTotal(PageCanvas& canvas, const FlatLengthSheet& sheet, double top) {
  canvas.Text({kTableLeft, top + 20, kPageRight - kTableLeft, 80},
              "Chaque pli suit la cote de sa ligne. Développé = somme des cotes + somme des "
              "DeltaL.",
              PageType(kNotePoints), {Across::kStart, Down::kTop, true});
  const PageBox total{kTableLeft, top + 110, kPageRight - kTableLeft, 110};
  if (sheet.part) {
    DrawFitted(canvas, total, "Développé : " + sheet.part->total_text + " mm",
               PageType(kTotalPoints, true), 0);
  } else {
    canvas.Text(total, sheet.failure.text, PageType(kInputsPoints),
                {Across::kStart, Down::kCentre, true});
  }
}

}  // namespace

void PaintFlatLengthPage(PageCanvas& canvas, const FlatLengthSheet& sheet) {
  // Taken from the sheet, so the header agrees with the table even if the window's boxes have
  // changed since.
  const PageFigure figures[] = {PageFigureOf(&WindowFields::thickness, sheet.thickness),
                                PageFigureOf(&WindowFields::chosen_die, sheet.die),
                                PageFigureOf(&WindowFields::inner_radius, sheet.RadiusText()),
                                PageFigureOf(&WindowFields::yield_strength, sheet.yield_strength),
                                PageFigureOf(&WindowFields::elongation, sheet.elongation)};
  PaintPageHeader(canvas, "Développé : longueur à plat de la pièce", figures);
  PaintProfileArea(canvas, sheet);
  PaintTotal(canvas, sheet, PaintTable(canvas, sheet));
  PaintPageFooter(canvas,
                  std::string(kFlangeConvention) + " Chiffres tronqués, comme dans la fenêtre.");
}

PageBox FlatLengthProfileArea() {
  return {kPageLeft / kPageUnitsPerMm, kBodyTop / kPageUnitsPerMm,
          (kProfileRight - kPageLeft) / kPageUnitsPerMm,
          (kProfileBottom - kBodyTop) / kPageUnitsPerMm};
}

}  // namespace cintrelle
