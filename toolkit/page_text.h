// Text on a printed page, shared by the pages the window prints: the page's
// font, a text fitted to its cell, and a figure of the window with its
// caption and unit ("Re 235 N/mm²").
//
// Pages are laid out in tenths of a millimetre and scaled to their device.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string>

#include "window/printed_page.h"
#include "window/window_fields.h"

namespace cintrelle::toolkit {

// The page's face at the given size in points, sized in page units.
QFont PageFont(qreal points, bool bold = false);

// A text centred in its cell (or aligned as asked), made smaller when it
// would not fit within the padding on either side.
void DrawFitted(QPainter& painter, const QRectF& cell, const QString& text, QFont font,
                qreal padding, Qt::Alignment alignment = Qt::AlignCenter);

// A box's text between its caption and its unit: "Re 235 N/mm²".
QString BoxFigure(const EditBox WindowFields::*member, const std::string& text);

}  // namespace cintrelle::toolkit
