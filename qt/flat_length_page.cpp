/*
 * Draws one flat-length sheet on a painter, in a PDF or as an image by handing the same layout to
 * the shared page functions, so the outputs cannot drift apart.
 */
#include "qt/flat_length_page.h"

#include "qt/page_output.h"
#include "qt/qt_text.h"
#include "window/flat_length_page.h"

namespace cintrelle::qt {

namespace {

PageLayout LayoutOf(const FlatLengthSheet& sheet) {
  // Holds the sheet by reference, not as a copy: the layout must not outlive the caller's sheet.
  return [&sheet](PageCanvas& canvas) { cintrelle::PaintFlatLengthPage(canvas, sheet); };
}

const QString kDocument = ToQString(kFlatLengthDocument);

}  // namespace

void PaintFlatLengthPage(QPainter& painter, const QRectF& page, const FlatLengthSheet& sheet) {
  PaintPage(painter, page, LayoutOf(sheet));
}

bool SaveFlatLengthPdf(const FlatLengthSheet& sheet, const QString& path) {
  return SavePagePdf(path, kDocument, LayoutOf(sheet));
}

bool WriteFlatLengthPdf(const FlatLengthSheet& sheet, QIODevice& device) {
  return WritePagePdf(device, kDocument, LayoutOf(sheet));
}

QImage FlatLengthImage(const FlatLengthSheet& sheet, int dots_per_inch) {
  return PageImage(dots_per_inch, LayoutOf(sheet));
}

}  // namespace cintrelle::qt
