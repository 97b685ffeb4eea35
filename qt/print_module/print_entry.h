// The one entry of the printing module: the program and the module agree on
// it here. The module is built with the program, by the same compiler, so the
// C++ types passed through it are the same on both sides.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

namespace cintrelle::qt {

// Paints one page into the given rectangle of the painter's device.
using PagePainter = std::function<void(QPainter&, const QRectF&)>;

// Shows the desktop's print dialog for one A4 landscape page named
// `document` and, when the user accepts, paints the page on the printer.
// Returns 1 when printed, 0 when cancelled, -1 when the printer could not be
// drawn on.
using PrintEntry = int (*)(QWidget* parent, const QString* document, const PagePainter* paint);

inline constexpr char kPrintEntryName[] = "cintrelle_print_page";

}  // namespace cintrelle::qt
