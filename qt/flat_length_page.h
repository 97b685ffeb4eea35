// Le développé as a printed page: A4 landscape, a header with the window's
// thickness, die, radius, Re and A%, the part's profile to a standard scale
// on the left, the table of flanges and bends on the right with the flat
// length under it, and a footer with the program's name and version.
//
// One painter for every device: the printer, the PDF writer and the test's
// picture; the dialog's profile is drawn by the same profile painter.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "window/flat_length_sheet.h"

namespace cintrelle::qt {

inline const QString kFlatLengthDocument = QStringLiteral("Développé");

// Paints the whole sheet into `page` (device coordinates), keeping its
// proportions; white where nothing is drawn.
void PaintFlatLengthPage(QPainter& painter, const QRectF& page, const FlatLengthSheet& sheet);

// Where the profile is drawn, in millimetres from the sheet's top-left corner.
QRectF FlatLengthProfileArea();

// One A4 landscape page; false when the file or device cannot be written.
bool SaveFlatLengthPdf(const FlatLengthSheet& sheet, const QString& path);
bool WriteFlatLengthPdf(const FlatLengthSheet& sheet, QIODevice& device);

QImage FlatLengthImage(const FlatLengthSheet& sheet, int dots_per_inch);

}  // namespace cintrelle::qt
