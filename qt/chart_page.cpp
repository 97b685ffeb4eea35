/*
 * Puts the chart's page on a painter, in a PDF or in an image: each function wraps the chart in a
 * layout callback and hands it to the shared page output.
 */
#include "qt/chart_page.h"

#include "qt/page_output.h"
#include "qt/qt_text.h"
#include "window/chart_page.h"

namespace cintrelle::qt {

namespace {

// The callback holds the chart by reference, so it may be run only while that chart lives.
PageLayout LayoutOf(const BendingChart& chart) {
  return [&chart](PageCanvas& canvas) { cintrelle::PaintChartPage(canvas, chart); };
}

const QString kDocument = ToQString(kChartDocument);

}  // namespace

void PaintChartPage(QPainter& painter, const QRectF& page, const BendingChart& chart) {
  PaintPage(painter, page, LayoutOf(chart));
}

bool SaveChartPdf(const BendingChart& chart, const QString& path) {
  return SavePagePdf(path, kDocument, LayoutOf(chart));
}

bool WriteChartPdf(const BendingChart& chart, QIODevice& device) {
  return WritePagePdf(device, kDocument, LayoutOf(chart));
}

QImage ChartImage(const BendingChart& chart, int dots_per_inch) {
  return PageImage(dots_per_inch, LayoutOf(chart));
}

}  // namespace cintrelle::qt
