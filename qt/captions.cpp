#include "qt/captions.h"

#include <QFontMetrics>

#include "qt/qt_text.h"
#include "qt/window_scale.h"
#include "window/design_texts.h"

namespace cintrelle::qt {

namespace {

// As a plain-text label lays out its text: left and top, left to right.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

}  // namespace

Caption MakeCaption(const design::Control& control, const QFont& font, texts::Language language) {
  Caption caption{ToQString(control.name), ToQString(design::CaptionIn(control, language)),
                  ToQString(design::HintIn(control, language)), ToQColor(control.background),
                  QRect()};
  // Measured as a label sizes itself to its text: within a large box, so
  // that a caption of blanks keeps their width.
  const QSize size =
      QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), kTextFlags, caption.text).size();
  caption.place = QRect(QPoint(ToWindow(control.left), ToWindow(control.top)), size);
  return caption;
}

void PaintCaption(QPainter& painter, const Caption& caption) {
  painter.save();
  // Nothing of a glyph strays out of its rectangle, as out of a widget.
  painter.setClipRect(caption.place, Qt::IntersectClip);
  painter.fillRect(caption.place, caption.background);
  painter.setPen(Qt::white);
  painter.drawText(caption.place, kTextFlags | Qt::TextForceLeftToRight, caption.text);
  painter.restore();
}

}  // namespace cintrelle::qt
