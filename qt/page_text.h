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

#include <span>
#include <string>

#include "window/printed_page.h"
#include "window/window_fields.h"

namespace cintrelle::qt {

// The page's face at the given size in points, sized in page units.
QFont PageFont(qreal points, bool bold = false);

// A text centred in its cell (or aligned as asked), made smaller when it
// would not fit within the padding on either side.
void DrawFitted(QPainter& painter, const QRectF& cell, const QString& text, QFont font,
                qreal padding, Qt::Alignment alignment = Qt::AlignCenter);

// A box's text between its caption and its unit: "Re 235 N/mm²".
QString BoxFigure(const EditBox WindowFields::*member, const std::string& text);

// The same in its three parts, for a line that may cut the text.
struct PageFigure {
  QString before;  // the caption and a blank
  QString text;
  QString after;  // a blank and the unit

  QString Whole() const { return before + text + after; }
};
PageFigure PageFigureOf(const EditBox WindowFields::*member, const std::string& text);

// The figures on one line, left aligned, apart. When their texts are too
// long for it, each figure wider than an even share of the line is cut in
// its middle ("…") to its share, so that every figure keeps its caption,
// the ends of its text and its unit, at the font's own size.
void PaintFigureLine(QPainter& painter, const QRectF& line, std::span<const PageFigure> figures,
                     const QFont& font);

}  // namespace cintrelle::qt
