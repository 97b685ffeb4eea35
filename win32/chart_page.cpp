#include "win32/chart_page.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/program_identity.h"
#include "win32/wide_text.h"
#include "window/accessible_text.h"
#include "window/window_fields.h"

namespace cintrelle::win32 {

namespace {

constexpr double kLeft = 120;
constexpr double kRight = kPageWidth - 120;

constexpr double kTitleTop = 100;
constexpr double kInputsTop = 180;
constexpr double kTableTop = 270;
constexpr double kHeadingWidth = 250;  // the first column: thicknesses, row names
constexpr double kHeaderHeight = 75;   // the row of dies
constexpr double kRowHeight = 64;
constexpr double kGapBeforeDieRows = 24;
constexpr double kCellPadding = 8;
constexpr double kFooterTop = 1990;

// Font sizes in points; 8 points and more for every figure.
constexpr double kTitlePoints = 16;
constexpr double kInputsPoints = 11;
constexpr double kCellPoints = 9.5;
constexpr double kNotePoints = 8.5;

constexpr Rgb kBlackInk{0, 0, 0};
constexpr Rgb kWhiteInk{255, 255, 255};
constexpr Rgb kGrid{150, 150, 150};
constexpr Rgb kHeaderFill{224, 224, 224};
constexpr Rgb kStripeFill{244, 244, 244};
constexpr Rgb kRecommendedFill{255, 230, 128};
constexpr Rgb kRedFill{255, 0, 0};
constexpr double kGridWidth = 1.5;
constexpr double kFrameWidth = 7;

enum class Align { kStart, kCenter, kEnd };

// The baseline that centres capitals and figures on a line.
double Baseline(const Box& box, double points) {
  return box.top + box.height / 2 + 0.358 * points * kUnitsPerPoint;
}

void DrawAligned(PageCanvas& canvas, const Box& box, const std::wstring& text, double points,
                 bool bold, Align align, Rgb ink = kBlackInk) {
  const double width = TextWidth(text, points, bold);
  double x = box.left;
  if (align == Align::kCenter) x = box.left + (box.width - width) / 2;
  if (align == Align::kEnd) x = box.left + box.width - width;
  canvas.Text(x, Baseline(box, points), text, points, bold, ink);
}

// A text centred in its cell, made smaller when it would not fit.
void DrawFitted(PageCanvas& canvas, const Box& cell, const std::wstring& text, double points,
                bool bold, Rgb ink = kBlackInk) {
  const double room = cell.width - 2 * kCellPadding;
  const double width = TextWidth(text, points, bold);
  if (width > room && width > 0) points = points * room / width;
  DrawAligned(canvas, cell, text, points, bold, Align::kCenter, ink);
}

// The middle of a text cut out for "…" until it fits the width.
std::wstring ElideMiddle(const std::wstring& text, double points, double width) {
  if (TextWidth(text, points, false) <= width) return text;
  for (std::size_t kept = text.size(); kept > 0; --kept) {
    const std::wstring cut =
        text.substr(0, kept - kept / 2) + L'\u2026' + text.substr(text.size() - kept / 2);
    if (TextWidth(cut, points, false) <= width) return cut;
  }
  return L"\u2026";
}

// An input on the header: its caption, its text and its unit.
struct Figure {
  std::wstring before;
  std::wstring text;
  std::wstring after;

  std::wstring Whole() const { return before + text + after; }
};

Figure FigureOf(const EditBox WindowFields::*member, const std::string& text) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == member) {
      return {Wide(CaptionOf(role) + " "), Wide(text), Wide(" " + UnitOf(role))};
    }
  }
  return {{}, Wide(text), {}};
}

// The inputs on one line. When their texts are too long for it, each figure
// wider than an even share of the line is cut in its middle to its share, so
// that every input keeps its caption, the ends of its text and its unit.
void PaintInputs(PageCanvas& canvas, const BendingChart& chart) {
  const std::array<Figure, 4> figures = {
      FigureOf(&WindowFields::yield_strength, chart.yield_strength),
      FigureOf(&WindowFields::elongation, chart.elongation),
      FigureOf(&WindowFields::bend_angle, chart.bend_angle),
      FigureOf(&WindowFields::bent_length, chart.bent_length)};
  const std::wstring gap = L"     ";
  const Box line_box{kLeft, kInputsTop, kRight - kLeft, 60};
  std::wstring line;
  for (const Figure& figure : figures) line += (line.empty() ? L"" : gap) + figure.Whole();
  if (TextWidth(line, kInputsPoints, false) <= kRight - kLeft) {
    DrawAligned(canvas, line_box, line, kInputsPoints, false, Align::kStart);
    return;
  }
  const double gap_width = TextWidth(gap, kInputsPoints, false);
  std::array<double, figures.size()> widths{};
  std::array<bool, figures.size()> whole{};
  for (std::size_t i = 0; i < figures.size(); ++i) {
    widths[i] = TextWidth(figures[i].Whole(), kInputsPoints, false);
  }
  double room = kRight - kLeft - gap_width * static_cast<double>(figures.size() - 1);
  std::size_t cut = figures.size();
  for (bool settled = false; !settled && cut > 0;) {
    settled = true;
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (whole[i] || widths[i] > room / static_cast<double>(cut)) continue;
      whole[i] = true;
      room -= widths[i];
      --cut;
      settled = false;
    }
  }
  double x = kLeft;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& figure = figures[i];
    const double width = whole[i] ? widths[i] : room / static_cast<double>(cut);
    const std::wstring text =
        whole[i] ? figure.Whole()
                 : figure.before +
                       ElideMiddle(figure.text, kInputsPoints,
                                   width - TextWidth(figure.before, kInputsPoints, false) -
                                       TextWidth(figure.after, kInputsPoints, false)) +
                       figure.after;
    DrawAligned(canvas, {x, kInputsTop, width, 60}, text, kInputsPoints, false, Align::kStart);
    x += width + gap_width;
  }
}

struct Grid {
  std::size_t columns;
  double column_width;

  Box Cell(std::size_t column, double top, double height) const {
    return {kLeft + kHeadingWidth + static_cast<double>(column) * column_width, top, column_width,
            height};
  }
  Box Heading(double top, double height) const { return {kLeft, top, kHeadingWidth, height}; }
  Box Row(double top, double height) const { return {kLeft, top, kRight - kLeft, height}; }
};

double BodyTop(std::size_t row) {
  return kTableTop + kHeaderHeight + static_cast<double>(row) * kRowHeight;
}

void DrawRowLines(PageCanvas& canvas, const Grid& grid, double top, double height) {
  canvas.Frame(grid.Heading(top, height), kGrid, kGridWidth);
  for (std::size_t c = 0; c < grid.columns; ++c) {
    canvas.Frame(grid.Cell(c, top, height), kGrid, kGridWidth);
  }
}

void PaintDieRow(PageCanvas& canvas, const Grid& grid, double top, const std::wstring& heading,
                 const std::vector<std::string>& texts) {
  canvas.Fill(grid.Heading(top, kRowHeight), kHeaderFill);
  DrawRowLines(canvas, grid, top, kRowHeight);
  DrawFitted(canvas, grid.Heading(top, kRowHeight), heading, kCellPoints, true);
  for (std::size_t c = 0; c < grid.columns && c < texts.size(); ++c) {
    DrawFitted(canvas, grid.Cell(c, top, kRowHeight), Wide(texts[c]), kCellPoints, false);
  }
}

void PaintForces(PageCanvas& canvas, const Grid& grid, const BendingChart& chart) {
  for (std::size_t r = 0; r < chart.cells.size(); ++r) {
    const double top = BodyTop(r);
    const std::vector<ChartCell>& row = chart.cells[r];
    if (r % 2 == 1) canvas.Fill(grid.Row(top, kRowHeight), kStripeFill);
    canvas.Fill(grid.Heading(top, kRowHeight), kHeaderFill);
    for (std::size_t c = 0; c < row.size(); ++c) {
      const Box cell = grid.Cell(c, top, kRowHeight);
      if (row[c].red) {
        canvas.Fill(cell, kRedFill);
      } else if (row[c].recommended) {
        canvas.Fill(cell, kRecommendedFill);
      }
    }
    DrawRowLines(canvas, grid, top, kRowHeight);
    DrawFitted(canvas, grid.Heading(top, kRowHeight), Wide(chart.thicknesses[r]), kCellPoints,
               true);
    for (std::size_t c = 0; c < row.size(); ++c) {
      DrawFitted(canvas, grid.Cell(c, top, kRowHeight), Wide(row[c].force), kCellPoints,
                 row[c].red || row[c].recommended, row[c].red ? kWhiteInk : kBlackInk);
    }
  }
  // The recommended dies of each thickness, framed together: they stand side
  // by side in the table.
  for (std::size_t r = 0; r < chart.cells.size(); ++r) {
    const std::vector<ChartCell>& row = chart.cells[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (!row[c].recommended || (c > 0 && row[c - 1].recommended)) continue;
      std::size_t last = c;
      while (last + 1 < row.size() && row[last + 1].recommended) ++last;
      const Box first = grid.Cell(c, BodyTop(r), kRowHeight);
      const Box end = grid.Cell(last, BodyTop(r), kRowHeight);
      const double half = kFrameWidth / 2;
      canvas.Frame({first.left + half, first.top + half,
                    end.left + end.width - first.left - kFrameWidth, first.height - kFrameWidth},
                   kBlackInk, kFrameWidth);
    }
  }
}

double PaintTable(PageCanvas& canvas, const BendingChart& chart) {
  const Grid grid{chart.dies.size(),
                  (kRight - kLeft - kHeadingWidth) / static_cast<double>(chart.dies.size())};
  // The row of dies.
  canvas.Fill(grid.Row(kTableTop, kHeaderHeight), kHeaderFill);
  DrawRowLines(canvas, grid, kTableTop, kHeaderHeight);
  DrawFitted(canvas, grid.Heading(kTableTop, kHeaderHeight), L"e (mm) \\ Vé (mm)", kNotePoints,
             true);
  for (std::size_t c = 0; c < grid.columns; ++c) {
    DrawFitted(canvas, grid.Cell(c, kTableTop, kHeaderHeight), Wide(chart.dies[c]), kCellPoints,
               true);
  }
  PaintForces(canvas, grid, chart);
  const double radii_top = BodyTop(chart.cells.size()) + kGapBeforeDieRows;
  PaintDieRow(canvas, grid, radii_top, L"Ri (mm)", chart.radii);
  PaintDieRow(canvas, grid, radii_top + kRowHeight, L"b mini (mm)", chart.flanges);
  return radii_top + 2 * kRowHeight;
}

void PaintLegend(PageCanvas& canvas, double top) {
  const double swatch = 44;
  double x = kLeft;
  const auto item = [&](Rgb fill, bool framed, const std::wstring& text) {
    const Box box{x, top + 8, swatch * 1.6, swatch};
    canvas.Fill(box, fill);
    if (framed) {
      canvas.Frame(box, kBlackInk, kFrameWidth / 1.5);
    } else {
      canvas.Frame(box, kGrid, kGridWidth);
    }
    x += box.width + 20;
    DrawAligned(canvas, {x, top, kRight - x, 60}, text, kNotePoints, false, Align::kStart);
    x += TextWidth(text, kNotePoints, false) + 70;
  };
  item(kRedFill, false, L"force de 50 tonnes ou plus, en rouge comme dans la fenêtre");
  item(kRecommendedFill, true, L"vés recommandés pour l'épaisseur");
  DrawAligned(canvas, {kLeft, top + 60, kRight - kLeft, 60},
              L"e : épaisseur de la tôle ; Vé : largeur du vé ; Ri : rayon intérieur donné "
              L"par le vé ; b mini : bord minimum. Chiffres tronqués, comme dans la fenêtre.",
              kNotePoints, false, Align::kStart);
}

void PaintFooter(PageCanvas& canvas, const BendingChart& chart) {
  canvas.Line(kLeft, kFooterTop, kRight, kFooterTop, kGrid, kGridWidth);
  const Box line{kLeft, kFooterTop + 10, kRight - kLeft, 60};
  // The rule of the forces, as the chart says it.
  DrawAligned(canvas, line, Wide(chart.footer), kNotePoints, false, Align::kStart);
  DrawAligned(canvas, line, L"Calculateur de pliage " CINTRELLE_VERSION, kNotePoints, false,
              Align::kEnd);
}

}  // namespace

void PaintChartPage(PageCanvas& canvas, const BendingChart& chart) {
  canvas.Fill({0, 0, kPageWidth, kPageHeight}, kWhiteInk);
  canvas.Text(kLeft, Baseline({kLeft, kTitleTop, kRight - kLeft, 70}, kTitlePoints),
              L"Abaque de pliage : force de pliage en tonnes", kTitlePoints, true, kBlackInk);
  PaintInputs(canvas, chart);
  const double table_bottom = PaintTable(canvas, chart);
  PaintLegend(canvas, table_bottom + 30);
  PaintFooter(canvas, chart);
}

}  // namespace cintrelle::win32
