// One A4 landscape page, from its painter, as a PDF file and as a picture:
// what each printed page of the window saves and what tests look at.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSizeF>
#include <QString>

#include "qt/print_module/print_entry.h"
#include "window/printed_page.h"

namespace cintrelle::qt {

// The sheet, in millimetres.
inline constexpr QSizeF kPageSizeMm(kA4Landscape.width_mm, kA4Landscape.height_mm);

// The page as a PDF of one page titled `title`, written to an open device;
// false when it cannot be.
bool WritePagePdf(QIODevice& device, const QString& title, const PagePainter& paint);
// The same PDF as a file; false when the file cannot be written.
bool SavePagePdf(const QString& path, const QString& title, const PagePainter& paint);

// The page as a picture, `dots_per_inch` pixels to the inch.
QImage PageImage(int dots_per_inch, const PagePainter& paint);

}  // namespace cintrelle::qt
