// The bending chart's page (window/chart_page.h) on Qt's devices: the
// preview on screen and the printer, its PDF and its picture.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "window/bending_chart.h"

namespace cintrelle::qt {

// Paints the whole sheet into `page` (device coordinates), keeping its
// proportions.
void PaintChartPage(QPainter& painter, const QRectF& page, const BendingChart& chart);

// The page as a PDF file of one A4 landscape page; false when the file
// cannot be written.
bool SaveChartPdf(const BendingChart& chart, const QString& path);
// The same PDF written to an open device (a buffer, standard output); false
// when it cannot be.
bool WriteChartPdf(const BendingChart& chart, QIODevice& device);

// The page as a picture, `dots_per_inch` pixels to the inch.
QImage ChartImage(const BendingChart& chart, int dots_per_inch);

}  // namespace cintrelle::qt
