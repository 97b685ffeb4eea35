/*
 * Doubles a widget's strokes by drawing its rendered picture twice, the second copy one pixel to
 * the right. The effect works on finished pixels, so the extra letter spacing has to be set on the
 * widget's font separately.
 */
#include "qt/overstrike_bold.h"

#include <QPainter>
#include <QPixmap>

namespace cintrelle::qt {

QFont WithOverstrikeSpacing(QFont font) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  return font;
}

OverstrikeBold::OverstrikeBold(int frame_width, QObject* parent)
    : QGraphicsEffect(parent), frame_width_(frame_width) {}

void OverstrikeBold::SetDarkText(bool dark) {
  if (dark == dark_text_) return;
  dark_text_ = dark;
  update();
}

void OverstrikeBold::draw(QPainter* painter) {
  QPoint offset;
  const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
  if (pixmap.isNull()) return;
  painter->save();
  painter->setWorldTransform(QTransform());
  painter->drawPixmap(offset, pixmap);
  const QRect whole(offset, pixmap.size() / pixmap.devicePixelRatio());
  // Clipping only the second copy keeps the frame, drawn once above, from being smeared sideways.
  painter->setClipRect(whole.adjusted(frame_width_, frame_width_, -frame_width_, -frame_width_));
  painter->setCompositionMode(dark_text_ ? QPainter::CompositionMode_Darken
                                         : QPainter::CompositionMode_Lighten);
  painter->drawPixmap(offset + QPoint(1, 0), pixmap);
  painter->restore();
}

}  // namespace cintrelle::qt
