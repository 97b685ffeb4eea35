/*
 * Draws what the printed pages have in common through a PageCanvas, which does the measuring. A
 * page calls PaintPageHeader first, because it whitens the whole sheet, then draws its own content
 * and the footer. The header passes its figures to PaintFigureLine, which cuts long texts, whereas
 * DrawFitted shrinks the type instead.
 */
#include "window/page_layout.h"

#include <cstddef>
#include <vector>

#include "calc/program_identity.h"
#include "texts/catalogue.h"
#include "window/accessible_text.h"

namespace cintrelle {

void DrawFitted(PageCanvas& canvas, const PageBox& cell, std::string_view text, TextStyle style,
                double padding, TextPlace place) {
  const double room = cell.width - 2 * padding;
  const double width = canvas.TextWidth(text, style);
  // A cell 100 wide with padding 8 leaves 84; a text 105 wide is then narrowed from 105 to 84, so
  // set at 0.8 of its size. The test on zero matters because a `from` of 0 means no narrowing.
  if (width > room && width > 0) style.narrowing = {width, room};
  canvas.Text(cell.Adjusted(padding, 0, -padding, 0), text, style, place);
}

// The role is found by comparing member pointers. A box without a role gives its bare text, with
// no caption or unit.
PageFigure PageFigureOf(const EditBox WindowFields::*member, const std::string& text,
                        texts::Language language) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == member)
      return {CaptionOf(role, language) + " ", text, " " + UnitOf(role, language)};
  }
  return {{}, text, {}};
}

void PaintFigureLine(PageCanvas& canvas, const PageBox& line, std::span<const PageFigure> figures,
                     const TextStyle& style) {
  const std::string gap = "     ";
  std::vector<std::string> wholes;
  std::string joined;
  for (const PageFigure& figure : figures) {
    wholes.push_back(figure.Whole());
    joined += (joined.empty() ? "" : gap) + wholes.back();
  }
  if (canvas.TextWidth(joined, style) <= line.width) {
    canvas.Text(line, joined, style, kLeftAligned);
    return;
  }
  const double gap_width = canvas.TextWidth(gap, style);
  std::vector<double> widths(figures.size());
  std::vector<bool> whole(figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i) widths[i] = canvas.TextWidth(wholes[i], style);
  // The figures narrower than an even share of what is left keep their
  // width; the others share the rest.
  double room = line.width - gap_width * static_cast<double>(figures.size() - 1);
  // With widths 20, 50 and 90 in a room of 120, the share is 40 and the 20 is kept; 100 is left
  // for two, so the 50 is kept as well, and the last figure is cut to 50.
  std::size_t cut = figures.size();
  for (bool settled = false; !settled && cut > 0;) {
    // Keeping a figure never lowers the share of the others, so one passed over earlier may now
    // fit. The passes go on until one changes nothing.
    settled = true;
    for (std::size_t i = 0; i < figures.size(); ++i) {
      // whole[i] is tested first, so the division is not reached once cut is 0.
      if (whole[i] || widths[i] > room / static_cast<double>(cut)) continue;
      whole[i] = true;
      room -= widths[i];
      --cut;
      settled = false;
    }
  }
  double x = line.left;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const PageFigure& figure = figures[i];
    const double width = whole[i] ? widths[i] : room / static_cast<double>(cut);
    // The caption and unit are taken off the width first, so only the text between them is cut.
    const std::string text =
        whole[i] ? wholes[i]
                 : figure.before +
                       canvas.CutInItsMiddle(figure.text, style,
                                             width - canvas.TextWidth(figure.before, style) -
                                                 canvas.TextWidth(figure.after, style)) +
                       figure.after;
    // Overflow is allowed because the parts were measured apart: joined, they may come out
    // slightly wider, and the unit must not be clipped.
    canvas.Text({x, line.top, width, line.height}, text, style,
                {Across::kStart, Down::kCentre, false, true});
    x += width + gap_width;
  }
}

void PaintPageHeader(PageCanvas& canvas, std::string_view title,
                     std::span<const PageFigure> figures) {
  canvas.Fill({0, 0, kPageWidthUnits, kPageHeightUnits}, kWhite);
  canvas.Text({kPageLeft, kPageTitleTop, kPageRight - kPageLeft, 70}, title,
              PageType(kTitlePoints, true), kLeftAligned);
  PaintFigureLine(canvas, {kPageLeft, kPageInputsTop, kPageRight - kPageLeft, 60}, figures,
                  PageType(kInputsPoints));
}

void PaintPageFooter(PageCanvas& canvas, std::string_view note, texts::Language language) {
  canvas.Line({kPageLeft, kPageFooterTop}, {kPageRight, kPageFooterTop}, kGridLine);
  // Both texts share this box, 2000 to 2060 down the page, from opposite ends. The note is not
  // shortened, so it must leave room for the program's name.
  const PageBox line{kPageLeft, kPageFooterTop + 10, kPageRight - kPageLeft, 60};
  canvas.Text(line, note, PageType(kNotePoints), kLeftAligned);
  canvas.Text(line, texts::Text(language, texts::Key::kPageFooterProgram, {CINTRELLE_VERSION}),
              PageType(kNotePoints), {Across::kEnd, Down::kCentre});
}

}  // namespace cintrelle
