#include "window/chart_page.h"

#include <string>
#include <vector>

#include "texts/catalogue.h"
#include "window/page_layout.h"

namespace cintrelle {

namespace {

constexpr double kTableTop = 270;
constexpr double kHeadingWidth = 250;  // the first column: thicknesses, row names
constexpr double kHeaderHeight = 75;   // the row of dies
constexpr double kRowHeight = 64;
constexpr double kGapBeforeDieRows = 24;

constexpr Color kRecommendedFill{255, 230, 128};
constexpr double kFrameWidth = 7;
constexpr Stroke kRecommendedFrame{kBlack, kFrameWidth, LineCap::kSquare, LineJoin::kMiter};

struct Grid {
  std::size_t columns;
  double column_width;

  PageBox Cell(std::size_t column, double top, double height) const {
    return {kPageLeft + kHeadingWidth + static_cast<double>(column) * column_width, top,
            column_width, height};
  }
  PageBox Heading(double top, double height) const {
    return {kPageLeft, top, kHeadingWidth, height};
  }
  PageBox Row(double top, double height) const {
    return {kPageLeft, top, kPageRight - kPageLeft, height};
  }
};

double BodyTop(std::size_t row) {
  return kTableTop + kHeaderHeight + static_cast<double>(row) * kRowHeight;
}

Grid GridOf(const BendingChart& chart) {
  return {chart.dies.size(),
          (kPageRight - kPageLeft - kHeadingWidth) / static_cast<double>(chart.dies.size())};
}

void DrawRowLines(PageCanvas& canvas, const Grid& grid, double top, double height) {
  canvas.Frame(grid.Heading(top, height), kGridLine);
  for (std::size_t c = 0; c < grid.columns; ++c) canvas.Frame(grid.Cell(c, top, height), kGridLine);
}

void DrawCellText(PageCanvas& canvas, const PageBox& cell, std::string_view text, TextStyle style) {
  DrawFitted(canvas, cell, text, style, kCellPadding);
}

void PaintDieRow(PageCanvas& canvas, const Grid& grid, double top, std::string_view heading,
                 const std::vector<std::string>& texts) {
  canvas.Fill(grid.Heading(top, kRowHeight), kHeaderFill);
  DrawRowLines(canvas, grid, top, kRowHeight);
  DrawCellText(canvas, grid.Heading(top, kRowHeight), heading, PageType(kCellPoints, true));
  for (std::size_t c = 0; c < grid.columns && c < texts.size(); ++c) {
    DrawCellText(canvas, grid.Cell(c, top, kRowHeight), texts[c], PageType(kCellPoints));
  }
}

void PaintForces(PageCanvas& canvas, const Grid& grid, const BendingChart& chart) {
  for (std::size_t r = 0; r < chart.cells.size(); ++r) {
    const double top = BodyTop(r);
    const std::vector<ChartCell>& row = chart.cells[r];
    if (r % 2 == 1) canvas.Fill(grid.Row(top, kRowHeight), kStripeFill);
    canvas.Fill(grid.Heading(top, kRowHeight), kHeaderFill);
    for (std::size_t c = 0; c < row.size(); ++c) {
      const PageBox cell = grid.Cell(c, top, kRowHeight);
      if (row[c].red) {
        canvas.Fill(cell, kRed);
      } else if (row[c].recommended) {
        canvas.Fill(cell, kRecommendedFill);
      }
    }
    DrawRowLines(canvas, grid, top, kRowHeight);
    DrawCellText(canvas, grid.Heading(top, kRowHeight), chart.thicknesses[r],
                 PageType(kCellPoints, true));
    for (std::size_t c = 0; c < row.size(); ++c) {
      TextStyle style = PageType(kCellPoints, row[c].red || row[c].recommended);
      style.ink = row[c].red ? kWhite : kBlack;
      DrawCellText(canvas, grid.Cell(c, top, kRowHeight), row[c].force, style);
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
      const PageBox first = grid.Cell(c, BodyTop(r), kRowHeight);
      const PageBox end = grid.Cell(last, BodyTop(r), kRowHeight);
      const PageBox run{first.left, first.top, end.Right() - first.left, end.Bottom() - first.top};
      constexpr double kHalf = kFrameWidth / 2;
      canvas.Frame(run.Adjusted(kHalf, kHalf, -kHalf, -kHalf), kRecommendedFrame);
    }
  }
}

double PaintTable(PageCanvas& canvas, const BendingChart& chart) {
  const Grid grid = GridOf(chart);
  // The row of dies.
  canvas.Fill(grid.Row(kTableTop, kHeaderHeight), kHeaderFill);
  DrawRowLines(canvas, grid, kTableTop, kHeaderHeight);
  DrawCellText(canvas, grid.Heading(kTableTop, kHeaderHeight),
               texts::Text(chart.language, texts::Key::kChartCornerHeading),
               PageType(kNotePoints, true));
  for (std::size_t c = 0; c < grid.columns; ++c) {
    DrawCellText(canvas, grid.Cell(c, kTableTop, kHeaderHeight), chart.dies[c],
                 PageType(kCellPoints, true));
  }
  PaintForces(canvas, grid, chart);
  const double radii_top = BodyTop(chart.cells.size()) + kGapBeforeDieRows;
  PaintDieRow(canvas, grid, radii_top, texts::Text(chart.language, texts::Key::kChartRadiusRow),
              chart.radii);
  PaintDieRow(canvas, grid, radii_top + kRowHeight,
              texts::Text(chart.language, texts::Key::kChartMinimumFlangeRow), chart.flanges);
  return radii_top + 2 * kRowHeight;
}

void PaintLegend(PageCanvas& canvas, double top, texts::Language language) {
  const double swatch = 44;
  const TextStyle type = PageType(kNotePoints);
  double x = kPageLeft;
  const auto item = [&](Color fill, const Stroke& frame, std::string_view text) {
    const PageBox box{x, top + 8, swatch * 1.6, swatch};
    canvas.Fill(box, fill);
    canvas.Frame(box, frame);
    x += box.width + 20;
    canvas.Text({x, top, kPageRight - x, 60}, text, type, kLeftAligned);
    x += canvas.TextWidth(text, type) + 70;
  };
  item(kRed, kGridLine, texts::Text(language, texts::Key::kChartLegendRed));
  item(kRecommendedFill, {kBlack, kFrameWidth / 1.5},
       texts::Text(language, texts::Key::kChartLegendRecommended));
  canvas.Text({kPageLeft, top + 60, kPageRight - kPageLeft, 60},
              texts::Text(language, texts::Key::kChartLegendKey), type, kLeftAligned);
}

}  // namespace

void PaintChartPage(PageCanvas& canvas, const BendingChart& chart) {
  const PageFigure figures[] = {PageFigureOf(&WindowFields::yield_strength, chart.yield_strength),
                                PageFigureOf(&WindowFields::elongation, chart.elongation),
                                PageFigureOf(&WindowFields::bend_angle, chart.bend_angle),
                                PageFigureOf(&WindowFields::bent_length, chart.bent_length)};
  PaintPageHeader(canvas, texts::Text(chart.language, texts::Key::kChartTitle), figures);
  const double table_bottom = PaintTable(canvas, chart);
  PaintLegend(canvas, table_bottom + 30, chart.language);
  // The rule of the forces, as the chart says it.
  PaintPageFooter(canvas, chart.footer, chart.language);
}

PageBox ChartForceCell(const BendingChart& chart, std::size_t row, std::size_t column) {
  const PageBox cell = GridOf(chart).Cell(column, BodyTop(row), kRowHeight);
  return {cell.left / kPageUnitsPerMm, cell.top / kPageUnitsPerMm, cell.width / kPageUnitsPerMm,
          cell.height / kPageUnitsPerMm};
}

}  // namespace cintrelle
