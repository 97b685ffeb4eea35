/*
 * Sets the type of a printed page and makes text fit the room it has, in two ways. A cell's text
 * is shrunk, while a line of figures keeps its font size and cuts the long texts instead. Captions
 * and units come from the table of box roles.
 */
#include "qt/page_text.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "qt/qt_text.h"
#include "window/accessible_text.h"

namespace cintrelle::qt {

// With ten units to the millimetre, 10 points come to 35.28 units, rounded to 35.
QFont PageFont(qreal points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Sized in page units, so that the page's scale sizes it on every device;
  // unhinted, so that it lays out alike on screen, paper and picture.
  font.setPixelSize(qRound(points * 25.4 / 72 * kPageUnitsPerMm));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(bold);
  return font;
}

void DrawFitted(QPainter& painter, const QRectF& cell, const QString& text, QFont font,
                qreal padding, Qt::Alignment alignment) {
  const qreal room = cell.width() - 2 * padding;
  const qreal width = QFontMetricsF(font).horizontalAdvance(text);
  // The second test avoids dividing by zero for an empty text in a cell narrower than its padding.
  if (width > room && width > 0) {
    // Truncated so as not to round up past the room: size 35, 280 wide in a room of 200, becomes
    // 25. The floor of 1 is there because Qt refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / width)));
  }
  painter.setFont(font);
  painter.drawText(cell.adjusted(padding, 0, -padding, 0), static_cast<int>(alignment.toInt()),
                   text);
}

QString BoxFigure(const EditBox WindowFields::*member, const std::string& text) {
  return PageFigureOf(member, text).Whole();
}

PageFigure PageFigureOf(const EditBox WindowFields::*member, const std::string& text) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == member) {
      return {ToQString(CaptionOf(role) + " "), ToQString(text), ToQString(" " + UnitOf(role))};
    }
  }
  // A box without a role is shown as its bare text.
  return {{}, ToQString(text), {}};
}

void PaintFigureLine(QPainter& painter, const QRectF& line, std::span<const PageFigure> figures,
                     const QFont& font) {
  const QString gap = QStringLiteral("     ");
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  QStringList wholes;
  for (const PageFigure& figure : figures) wholes << figure.Whole();
  const QString joined = wholes.join(gap);
  if (metrics.horizontalAdvance(joined) <= line.width()) {
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, joined);
    return;
  }
  const qreal gap_width = metrics.horizontalAdvance(gap);
  std::vector<qreal> widths(figures.size());
  std::vector<bool> whole(figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    widths[i] = metrics.horizontalAdvance(wholes[static_cast<qsizetype>(i)]);
  }
  // The figures narrower than an even share of what is left keep their
  // width; the others share the rest.
  qreal room = line.width() - gap_width * static_cast<qreal>(figures.size() - 1);
  std::size_t cut = figures.size();
  // Each figure kept whole is no wider than the share, so the share of the others can only grow,
  // and a figure passed over earlier may then fit; hence the repeated passes. With widths 220, 100
  // and 500 in a room of 600, the share is 200 and only 100 fits. The share becomes 250, 220 fits,
  // and the last figure is cut to the remaining 280.
  for (bool settled = false; !settled && cut > 0;) {
    settled = true;
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (whole[i] || widths[i] > room / static_cast<qreal>(cut)) continue;
      whole[i] = true;
      room -= widths[i];
      --cut;
      settled = false;
    }
  }
  qreal x = line.left();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const PageFigure& figure = figures[i];
    // When every figure is whole, cut is 0, but the division is then not reached.
    const qreal width = whole[i] ? widths[i] : room / static_cast<qreal>(cut);
    // Only the middle part is elided, to what the share leaves after caption and unit.
    const QString text =
        whole[i] ? figure.Whole()
                 : figure.before +
                       metrics.elidedText(figure.text, Qt::ElideMiddle,
                                          width - metrics.horizontalAdvance(figure.before) -
                                              metrics.horizontalAdvance(figure.after)) +
                       figure.after;
    painter.drawText(QRectF(x, line.top(), width, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    x += width + gap_width;
  }
}

}  // namespace cintrelle::qt
