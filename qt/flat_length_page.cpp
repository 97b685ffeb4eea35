#include "qt/flat_length_page.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <cstddef>

#include "calc/program_identity.h"
#include "qt/page_output.h"
#include "qt/page_text.h"
#include "qt/part_profile.h"
#include "qt/qt_text.h"
#include "window/flange_convention.h"

namespace cintrelle::qt {

namespace {

// In tenths of a millimetre, as the chart's page.
constexpr qreal kPageWidth = kPageWidthUnits;
constexpr qreal kPageHeight = kPageHeightUnits;
constexpr qreal kLeft = 120;
constexpr qreal kRight = kPageWidth - 120;
constexpr qreal kTitleTop = 100;
constexpr qreal kInputsTop = 180;
constexpr qreal kBodyTop = 290;
constexpr qreal kFooterTop = 1990;

constexpr qreal kProfileRight = 1720;
constexpr qreal kProfileBottom = 1930;
constexpr qreal kTableLeft = 1800;
constexpr qreal kHeaderHeight = 75;
constexpr qreal kLargestRow = 64;
constexpr qreal kTableBottom = 1640;  // the total and the note below it
constexpr qreal kCellPadding = 8;

constexpr qreal kTitlePoints = 16;
constexpr qreal kInputsPoints = 11;
constexpr qreal kCellPoints = 9.5;
constexpr qreal kNotePoints = 8.5;
constexpr qreal kTotalPoints = 20;

const QColor kGrid(150, 150, 150);
const QColor kHeaderFill(224, 224, 224);
const QColor kStripeFill(244, 244, 244);
constexpr qreal kGridWidth = 1.5;

// The table's columns: width and heading.
struct Column {
  qreal width;
  const char* heading;
};
constexpr Column kColumns[] = {{130, "Cote"},
                               {240, "Longueur (mm)"},
                               {240, "Angle du pli (d°)"},
                               {210, "Sens"},
                               {230, "DeltaL (mm)"}};

QRectF Cell(std::size_t column, qreal top, qreal height) {
  qreal left = kTableLeft;
  for (std::size_t c = 0; c < column; ++c) left += kColumns[c].width;
  return {left, top, kColumns[column].width, height};
}

void PaintHeader(QPainter& painter, const FlatLengthSheet& sheet) {
  painter.setPen(Qt::black);
  painter.setFont(PageFont(kTitlePoints, true));
  painter.drawText(QRectF(kLeft, kTitleTop, kRight - kLeft, 70), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Développé : longueur à plat de la pièce"));
  const PageFigure figures[] = {PageFigureOf(&WindowFields::thickness, sheet.thickness),
                                PageFigureOf(&WindowFields::chosen_die, sheet.die),
                                PageFigureOf(&WindowFields::inner_radius, sheet.RadiusText()),
                                PageFigureOf(&WindowFields::yield_strength, sheet.yield_strength),
                                PageFigureOf(&WindowFields::elongation, sheet.elongation)};
  PaintFigureLine(painter, QRectF(kLeft, kInputsTop, kRight - kLeft, 60), figures,
                  PageFont(kInputsPoints));
}

void PaintProfileArea(QPainter& painter, const FlatLengthSheet& sheet) {
  const QRectF area(kLeft, kBodyTop, kProfileRight - kLeft, kProfileBottom - kBodyTop);
  painter.setPen(QPen(kGrid, kGridWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area);
  const qreal scale =
      PaintProfile(painter, area, ProfileOf(sheet),
                   {kPageUnitsPerMm, PageFont(kNotePoints), ProfileFit::kStandardScale});
  if (scale > 0) {
    painter.setPen(Qt::black);
    painter.setFont(PageFont(kNotePoints));
    painter.drawText(area.adjusted(20, 0, -20, -10), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Échelle ") + ScaleText(scale, sheet.format));
  }
}

qreal PaintTable(QPainter& painter, const FlatLengthSheet& sheet) {
  const PartRows& rows = sheet.rows;
  const std::size_t n = rows.dimensions.size();
  const qreal top = kBodyTop;
  const qreal row_height =
      std::min(kLargestRow, (kTableBottom - top - kHeaderHeight) / static_cast<qreal>(n));
  // The figures' size follows the rows' height when many rows make them low.
  const qreal points = std::min(kCellPoints, kCellPoints * row_height / kLargestRow * 1.15);
  painter.setPen(QPen(kGrid, kGridWidth));
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    const QRectF cell = Cell(c, top, kHeaderHeight);
    painter.fillRect(cell, kHeaderFill);
    painter.setPen(QPen(kGrid, kGridWidth));
    painter.drawRect(cell);
    painter.setPen(Qt::black);
    DrawFitted(painter, cell, QString::fromUtf8(kColumns[c].heading), PageFont(kNotePoints, true),
               kCellPadding);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const qreal row_top = top + kHeaderHeight + static_cast<qreal>(i) * row_height;
    const bool bend = i < rows.angles.size();
    const QString texts[] = {
        QString::number(i + 1),
        ToQString(sheet.part ? sheet.Written(sheet.part->dimensions[i]) : rows.dimensions[i]),
        bend ? ToQString(sheet.part ? sheet.Written(sheet.part->angles[i]) : rows.angles[i])
             : QString(),
        bend ? ToQString(DirectionText(rows.directions[i])) : QString(),
        bend && sheet.part ? ToQString(sheet.part->deduction_texts[i]) : QString()};
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
      const QRectF cell = Cell(c, row_top, row_height);
      if (c == 0) {
        painter.fillRect(cell, kHeaderFill);
      } else if (i % 2 == 1) {
        painter.fillRect(cell, kStripeFill);
      }
      painter.setPen(QPen(kGrid, kGridWidth));
      painter.drawRect(cell);
      painter.setPen(Qt::black);
      DrawFitted(painter, cell, texts[c], PageFont(points, c == 0), kCellPadding);
    }
  }
  return top + kHeaderHeight + static_cast<qreal>(n) * row_height;
}

void PaintTotal(QPainter& painter, const FlatLengthSheet& sheet, qreal top) {
  const QRectF line(kTableLeft, top + 20, kRight - kTableLeft, 80);
  painter.setPen(Qt::black);
  painter.setFont(PageFont(kNotePoints));
  painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Chaque pli suit la cote de sa ligne. Développé = somme des "
                                  "cotes + somme des DeltaL."));
  const QRectF total(kTableLeft, top + 110, kRight - kTableLeft, 110);
  if (sheet.part) {
    DrawFitted(
        painter, total,
        QStringLiteral("Développé : ") + ToQString(sheet.part->total_text) + QStringLiteral(" mm"),
        PageFont(kTotalPoints, true), 0);
  } else {
    painter.setFont(PageFont(kInputsPoints));
    painter.drawText(total, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     ToQString(sheet.failure.text));
  }
}

void PaintFooter(QPainter& painter) {
  painter.setPen(QPen(kGrid, kGridWidth));
  painter.drawLine(QPointF(kLeft, kFooterTop), QPointF(kRight, kFooterTop));
  painter.setPen(Qt::black);
  painter.setFont(PageFont(kNotePoints));
  const QRectF line(kLeft, kFooterTop + 10, kRight - kLeft, 60);
  painter.drawText(
      line, Qt::AlignLeft | Qt::AlignVCenter,
      ToQString(kFlangeConvention) + QStringLiteral(" Chiffres tronqués, comme dans la fenêtre."));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Calculateur de pliage " CINTRELLE_VERSION));
}

PagePainter PainterOf(const FlatLengthSheet& sheet) {
  return [&sheet](QPainter& painter, const QRectF& page) {
    PaintFlatLengthPage(painter, page, sheet);
  };
}

}  // namespace

void PaintFlatLengthPage(QPainter& painter, const QRectF& page, const FlatLengthSheet& sheet) {
  painter.save();
  const qreal scale = std::min(page.width() / kPageWidth, page.height() / kPageHeight);
  painter.translate(page.center() - QPointF(kPageWidth, kPageHeight) * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
  PaintHeader(painter, sheet);
  PaintProfileArea(painter, sheet);
  PaintTotal(painter, sheet, PaintTable(painter, sheet));
  PaintFooter(painter);
  painter.restore();
}

QRectF FlatLengthProfileArea() {
  return {kLeft / kPageUnitsPerMm, kBodyTop / kPageUnitsPerMm,
          (kProfileRight - kLeft) / kPageUnitsPerMm, (kProfileBottom - kBodyTop) / kPageUnitsPerMm};
}

bool SaveFlatLengthPdf(const FlatLengthSheet& sheet, const QString& path) {
  return SavePagePdf(path, kFlatLengthDocument, PainterOf(sheet));
}

bool WriteFlatLengthPdf(const FlatLengthSheet& sheet, QIODevice& device) {
  return WritePagePdf(device, kFlatLengthDocument, PainterOf(sheet));
}

QImage FlatLengthImage(const FlatLengthSheet& sheet, int dots_per_inch) {
  return PageImage(dots_per_inch, PainterOf(sheet));
}

}  // namespace cintrelle::qt
