#include "toolkit/page_text.h"

#include <QFontMetricsF>

#include <algorithm>

#include "toolkit/qt_text.h"
#include "window/accessible_text.h"

namespace cintrelle::toolkit {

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
  if (width > room && width > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / width)));
  }
  painter.setFont(font);
  painter.drawText(cell.adjusted(padding, 0, -padding, 0), static_cast<int>(alignment.toInt()),
                   text);
}

QString BoxFigure(const EditBox WindowFields::*member, const std::string& text) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == member) {
      return ToQString(CaptionOf(role) + " " + text + " " + UnitOf(role));
    }
  }
  return ToQString(text);
}

}  // namespace cintrelle::toolkit
