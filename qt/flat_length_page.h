// Le développé's page (window/flat_length_page.h) on Qt's devices: the
// printer, its PDF and its picture.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "window/flat_length_sheet.h"

namespace cintrelle::qt {

// Paints the whole sheet into `page` (device coordinates), keeping its
// proportions.
void PaintFlatLengthPage(QPainter& painter, const QRectF& page, const FlatLengthSheet& sheet);

// One A4 landscape page; false when the file or device cannot be written.
bool SaveFlatLengthPdf(const FlatLengthSheet& sheet, const QString& path);
bool WriteFlatLengthPdf(const FlatLengthSheet& sheet, QIODevice& device);

QImage FlatLengthImage(const FlatLengthSheet& sheet, int dots_per_inch);

}  // namespace cintrelle::qt
