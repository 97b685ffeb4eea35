// What every printed page of the window shares (the bending chart, le
// développé): its margins, its title and the line of the window's figures
// under it, its type sizes and grid, a text fitted to its cell, and its
// footer with the program's name and version.
//
// Laid out in page units (tenths of a millimetre, window/printed_page.h) on
// any canvas.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "texts/language.h"
#include "window/colors.h"
#include "window/page_canvas.h"
#include "window/printed_page.h"
#include "window/window_fields.h"

namespace cintrelle {

inline constexpr double kPageLeft = 120;
inline constexpr double kPageRight = kPageWidthUnits - 120;
inline constexpr double kPageTitleTop = 100;
inline constexpr double kPageInputsTop = 180;
inline constexpr double kPageFooterTop = 1990;
inline constexpr double kCellPadding = 8;

// Type sizes in points; 8 points and more for every figure.
inline constexpr double kTitlePoints = 16;
inline constexpr double kInputsPoints = 11;
inline constexpr double kCellPoints = 9.5;
inline constexpr double kNotePoints = 8.5;

inline constexpr Color kGridColor{150, 150, 150};
inline constexpr Color kHeaderFill{224, 224, 224};
inline constexpr Color kStripeFill{244, 244, 244};
inline constexpr Stroke kGridLine{kGridColor, 1.5};

// The page's type at a size in points.
constexpr TextStyle PageType(double points, bool bold = false) {
  TextStyle style;
  style.size = points * 25.4 / 72 * kPageUnitsPerMm;
  style.bold = bold;
  return style;
}

inline constexpr TextPlace kCentred{Across::kCentre, Down::kCentre};
inline constexpr TextPlace kLeftAligned{Across::kStart, Down::kCentre};

// A text centred in its cell (or placed as asked), made smaller when it
// would not fit within the padding on either side.
void DrawFitted(PageCanvas& canvas, const PageBox& cell, std::string_view text, TextStyle style,
                double padding, TextPlace place = kCentred);

// A box's text between its caption and its unit, in three parts, for a line
// that may cut the text: "Re " "235" " N/mm²".
struct PageFigure {
  std::string before;  // the caption and a blank
  std::string text;
  std::string after;  // a blank and the unit

  std::string Whole() const { return before + text + after; }
};
PageFigure PageFigureOf(const EditBox WindowFields::*member, const std::string& text,
                        texts::Language language = texts::Language::kFrench);
inline std::string BoxFigure(const EditBox WindowFields::*member, const std::string& text,
                             texts::Language language = texts::Language::kFrench) {
  return PageFigureOf(member, text, language).Whole();
}

// The figures on one line, left aligned, apart. When their texts are too
// long for it, each figure wider than an even share of the line is cut in
// its middle ("…") to its share, so that every figure keeps its caption,
// the ends of its text and its unit, at the line's own size.
void PaintFigureLine(PageCanvas& canvas, const PageBox& line, std::span<const PageFigure> figures,
                     const TextStyle& style);

// The sheet white, the title, and the window's figures under it.
void PaintPageHeader(PageCanvas& canvas, std::string_view title,
                     std::span<const PageFigure> figures);
// The rule above the foot, `note` on its left and the program on its right.
void PaintPageFooter(PageCanvas& canvas, std::string_view note,
                     texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
