#include "qt/chart_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/program_identity.h"
#include "qt/page_output.h"
#include "qt/page_text.h"
#include "qt/qt_text.h"
#include "window/window_fields.h"

namespace cintrelle::qt {

namespace {

// The page is laid out in tenths of a millimetre.
constexpr qreal kUnitsPerMm = kPageUnitsPerMm;
constexpr qreal kPageWidth = kPageWidthUnits;
constexpr qreal kPageHeight = kPageHeightUnits;
constexpr qreal kLeft = 120;
constexpr qreal kRight = kPageWidth - 120;

constexpr qreal kTitleTop = 100;
constexpr qreal kInputsTop = 180;
constexpr qreal kTableTop = 270;
constexpr qreal kHeadingWidth = 250;  // the first column: thicknesses, row names
constexpr qreal kHeaderHeight = 75;   // the row of dies
constexpr qreal kRowHeight = 64;
constexpr qreal kGapBeforeDieRows = 24;
constexpr qreal kCellPadding = 8;
constexpr qreal kFooterTop = 1990;

// Font sizes in points; 8 points and more for every figure.
constexpr qreal kTitlePoints = 16;
constexpr qreal kInputsPoints = 11;
constexpr qreal kCellPoints = 9.5;
constexpr qreal kNotePoints = 8.5;

const QColor kGrid(150, 150, 150);
const QColor kHeaderFill(224, 224, 224);
const QColor kStripeFill(244, 244, 244);
const QColor kRecommendedFill(255, 230, 128);
const QColor kFrame(0, 0, 0);
constexpr qreal kGridWidth = 1.5;
constexpr qreal kFrameWidth = 7;

// A text centred in its cell, made smaller when it would not fit.
void DrawFitted(QPainter& painter, const QRectF& cell, const QString& text, const QFont& font) {
  qt::DrawFitted(painter, cell, text, font, kCellPadding);
}

void PaintHeader(QPainter& painter, const BendingChart& chart) {
  painter.setPen(Qt::black);
  painter.setFont(PageFont(kTitlePoints, true));
  painter.drawText(QRectF(kLeft, kTitleTop, kRight - kLeft, 70), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Abaque de pliage : force de pliage en tonnes"));
  const PageFigure figures[] = {PageFigureOf(&WindowFields::yield_strength, chart.yield_strength),
                                PageFigureOf(&WindowFields::elongation, chart.elongation),
                                PageFigureOf(&WindowFields::bend_angle, chart.bend_angle),
                                PageFigureOf(&WindowFields::bent_length, chart.bent_length)};
  PaintFigureLine(painter, QRectF(kLeft, kInputsTop, kRight - kLeft, 60), figures,
                  PageFont(kInputsPoints));
}

struct Grid {
  std::size_t columns;
  qreal column_width;

  QRectF Cell(std::size_t column, qreal top, qreal height) const {
    return {kLeft + kHeadingWidth + static_cast<qreal>(column) * column_width, top, column_width,
            height};
  }
  QRectF Heading(qreal top, qreal height) const { return {kLeft, top, kHeadingWidth, height}; }
  QRectF Row(qreal top, qreal height) const { return {kLeft, top, kRight - kLeft, height}; }
};

qreal BodyTop(std::size_t row) {
  return kTableTop + kHeaderHeight + static_cast<qreal>(row) * kRowHeight;
}

Grid GridOf(const BendingChart& chart) {
  return {chart.dies.size(),
          (kRight - kLeft - kHeadingWidth) / static_cast<qreal>(chart.dies.size())};
}

void DrawRowLines(QPainter& painter, const Grid& grid, qreal top, qreal height) {
  painter.setPen(QPen(kGrid, kGridWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(grid.Heading(top, height));
  for (std::size_t c = 0; c < grid.columns; ++c) painter.drawRect(grid.Cell(c, top, height));
}

void PaintDieRow(QPainter& painter, const Grid& grid, qreal top, const QString& heading,
                 const std::vector<std::string>& texts, bool bold) {
  painter.fillRect(grid.Heading(top, kRowHeight), kHeaderFill);
  DrawRowLines(painter, grid, top, kRowHeight);
  painter.setPen(Qt::black);
  DrawFitted(painter, grid.Heading(top, kRowHeight), heading, PageFont(kCellPoints, true));
  for (std::size_t c = 0; c < grid.columns && c < texts.size(); ++c) {
    DrawFitted(painter, grid.Cell(c, top, kRowHeight), ToQString(texts[c]),
               PageFont(kCellPoints, bold));
  }
}

void PaintForces(QPainter& painter, const Grid& grid, const BendingChart& chart) {
  for (std::size_t r = 0; r < chart.cells.size(); ++r) {
    const qreal top = BodyTop(r);
    const std::vector<ChartCell>& row = chart.cells[r];
    if (r % 2 == 1) painter.fillRect(grid.Row(top, kRowHeight), kStripeFill);
    painter.fillRect(grid.Heading(top, kRowHeight), kHeaderFill);
    for (std::size_t c = 0; c < row.size(); ++c) {
      const QRectF cell = grid.Cell(c, top, kRowHeight);
      if (row[c].red) {
        painter.fillRect(cell, ToQColor(kRed));
      } else if (row[c].recommended) {
        painter.fillRect(cell, kRecommendedFill);
      }
    }
    DrawRowLines(painter, grid, top, kRowHeight);
    painter.setPen(Qt::black);
    DrawFitted(painter, grid.Heading(top, kRowHeight), ToQString(chart.thicknesses[r]),
               PageFont(kCellPoints, true));
    for (std::size_t c = 0; c < row.size(); ++c) {
      painter.setPen(row[c].red ? Qt::white : Qt::black);
      DrawFitted(painter, grid.Cell(c, top, kRowHeight), ToQString(row[c].force),
                 PageFont(kCellPoints, row[c].red || row[c].recommended));
    }
  }
  // The recommended dies of each thickness, framed together: they stand side
  // by side in the table.
  painter.setPen(QPen(kFrame, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  for (std::size_t r = 0; r < chart.cells.size(); ++r) {
    const std::vector<ChartCell>& row = chart.cells[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (!row[c].recommended || (c > 0 && row[c - 1].recommended)) continue;
      std::size_t last = c;
      while (last + 1 < row.size() && row[last + 1].recommended) ++last;
      const QRectF first = grid.Cell(c, BodyTop(r), kRowHeight);
      const QRectF end = grid.Cell(last, BodyTop(r), kRowHeight);
      painter.drawRect(
          QRectF(first.topLeft(), end.bottomRight())
              .adjusted(kFrameWidth / 2, kFrameWidth / 2, -kFrameWidth / 2, -kFrameWidth / 2));
    }
  }
}

qreal PaintTable(QPainter& painter, const BendingChart& chart) {
  const Grid grid = GridOf(chart);
  // The row of dies.
  painter.fillRect(grid.Row(kTableTop, kHeaderHeight), kHeaderFill);
  DrawRowLines(painter, grid, kTableTop, kHeaderHeight);
  painter.setPen(Qt::black);
  DrawFitted(painter, grid.Heading(kTableTop, kHeaderHeight), QStringLiteral("e (mm) \\ Vé (mm)"),
             PageFont(kNotePoints, true));
  for (std::size_t c = 0; c < grid.columns; ++c) {
    DrawFitted(painter, grid.Cell(c, kTableTop, kHeaderHeight), ToQString(chart.dies[c]),
               PageFont(kCellPoints, true));
  }
  PaintForces(painter, grid, chart);
  const qreal radii_top = BodyTop(chart.cells.size()) + kGapBeforeDieRows;
  PaintDieRow(painter, grid, radii_top, QStringLiteral("Ri (mm)"), chart.radii, false);
  PaintDieRow(painter, grid, radii_top + kRowHeight, QStringLiteral("b mini (mm)"), chart.flanges,
              false);
  return radii_top + 2 * kRowHeight;
}

void PaintLegend(QPainter& painter, qreal top) {
  const qreal swatch = 44;
  const QFont font = PageFont(kNotePoints);
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  qreal x = kLeft;
  const auto item = [&](const QColor& fill, bool framed, const QString& text) {
    const QRectF box(x, top + 8, swatch * 1.6, swatch);
    painter.fillRect(box, fill);
    painter.setPen(framed ? QPen(kFrame, kFrameWidth / 1.5) : QPen(kGrid, kGridWidth));
    painter.drawRect(box);
    x += box.width() + 20;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, top, kRight - x, 60), Qt::AlignLeft | Qt::AlignVCenter, text);
    x += metrics.horizontalAdvance(text) + 70;
  };
  item(ToQColor(kRed), false,
       QStringLiteral("force de 50 tonnes ou plus, en rouge comme dans la fenêtre"));
  item(kRecommendedFill, true, QStringLiteral("vés recommandés pour l'épaisseur"));
  painter.drawText(
      QRectF(kLeft, top + 60, kRight - kLeft, 60), Qt::AlignLeft | Qt::AlignVCenter,
      QStringLiteral(
          "e : épaisseur de la tôle ; Vé : largeur du vé ; Ri : rayon intérieur donné "
          "par le vé ; b mini : bord minimum. Chiffres tronqués, comme dans la fenêtre."));
}

void PaintFooter(QPainter& painter, const BendingChart& chart) {
  painter.setPen(QPen(kGrid, kGridWidth));
  painter.drawLine(QPointF(kLeft, kFooterTop), QPointF(kRight, kFooterTop));
  painter.setPen(Qt::black);
  painter.setFont(PageFont(kNotePoints));
  const QRectF line(kLeft, kFooterTop + 10, kRight - kLeft, 60);
  // The rule of the forces, as the chart says it.
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, ToQString(chart.footer));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Calculateur de pliage " CINTRELLE_VERSION));
}

}  // namespace

void PaintChartPage(QPainter& painter, const QRectF& page, const BendingChart& chart) {
  painter.save();
  const qreal scale = std::min(page.width() / kPageWidth, page.height() / kPageHeight);
  painter.translate(page.center() - QPointF(kPageWidth, kPageHeight) * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
  PaintHeader(painter, chart);
  const qreal table_bottom = PaintTable(painter, chart);
  PaintLegend(painter, table_bottom + 30);
  PaintFooter(painter, chart);
  painter.restore();
}

QRectF ChartForceCell(const BendingChart& chart, std::size_t row, std::size_t column) {
  const QRectF cell = GridOf(chart).Cell(column, BodyTop(row), kRowHeight);
  return {cell.topLeft() / kUnitsPerMm, cell.size() / kUnitsPerMm};
}

namespace {

PagePainter PainterOf(const BendingChart& chart) {
  return [&chart](QPainter& painter, const QRectF& page) { PaintChartPage(painter, page, chart); };
}

const QString kDocument = QStringLiteral("Abaque de pliage");

}  // namespace

bool SaveChartPdf(const BendingChart& chart, const QString& path) {
  return SavePagePdf(path, kDocument, PainterOf(chart));
}

bool WriteChartPdf(const BendingChart& chart, QIODevice& device) {
  return WritePagePdf(device, kDocument, PainterOf(chart));
}

QImage ChartImage(const BendingChart& chart, int dots_per_inch) {
  return PageImage(dots_per_inch, PainterOf(chart));
}

}  // namespace cintrelle::qt
