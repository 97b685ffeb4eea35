// The bending chart as a printed page: A4 landscape, a header with the
// window's Re, A%, angle and length, the forces for 20 thicknesses by 20
// dies, the inner radius and minimum flange of each die, and a footer. Every
// figure is a text of the chart (window/bending_chart.h), drawn as it stands.
//
// One painter for every device: the printer, the PDF writer, the preview on
// screen and the test's image. The page is laid out in tenths of a
// millimetre and scaled to the rectangle it is given.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>

#include "window/bending_chart.h"

namespace cintrelle::qt {

// Paints the whole sheet into `page` (device coordinates), keeping its
// proportions; white where nothing is drawn.
void PaintChartPage(QPainter& painter, const QRectF& page, const BendingChart& chart);

// Where the force of a thickness (row) and a die (column) stands on the
// sheet, in millimetres from its top-left corner.
QRectF ChartForceCell(const BendingChart& chart, std::size_t row, std::size_t column);

// The page as a PDF file of one A4 landscape page; false when the file
// cannot be written.
bool SaveChartPdf(const BendingChart& chart, const QString& path);
// The same PDF written to an open device (a buffer, standard output); false
// when it cannot be.
bool WriteChartPdf(const BendingChart& chart, QIODevice& device);

// The page as a picture, `dots_per_inch` pixels to the inch.
QImage ChartImage(const BendingChart& chart, int dots_per_inch);

}  // namespace cintrelle::qt
