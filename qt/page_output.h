// One A4 landscape page, laid out on the page canvas, on Qt's devices: its
// painter for the screen and the printer, its PDF file and its picture. What
// each printed page of the window saves and what tests look at.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSizeF>
#include <QString>

#include "qt/qt_canvas.h"
#include "window/printed_page.h"

namespace cintrelle::qt {

// The sheet, in millimetres.
inline constexpr QSizeF kPageSizeMm(kA4Landscape.width_mm, kA4Landscape.height_mm);

// The page as a PDF of one page titled `title`, written to an open device;
// false when it cannot be.
bool WritePagePdf(QIODevice& device, const QString& title, const PageLayout& layout);
// The same PDF as a file; false when the file cannot be written.
bool SavePagePdf(const QString& path, const QString& title, const PageLayout& layout);

// The page as a picture, `dots_per_inch` pixels to the inch.
QImage PageImage(int dots_per_inch, const PageLayout& layout);

}  // namespace cintrelle::qt
