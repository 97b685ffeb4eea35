// Bold text for a face that has no bold: the bitmap "MS Sans Serif" comes in
// one weight only, so its bold is made the classic way, by striking every
// glyph twice, one pixel apart, with one more pixel between letters.
#pragma once

#include <QFont>
#include <QGraphicsEffect>

namespace cintrelle::qt {

// The letter spacing the second stroke needs, for the font of a widget that
// carries an OverstrikeBold effect.
QFont WithOverstrikeSpacing(QFont font);

// Draws the widget, then lightens it with itself one pixel to the right,
// inside the contents rectangle only: white strokes double, the background
// and the frame stay as they are. Dark text on a light background darkens
// instead, for the same doubled strokes.
class OverstrikeBold : public QGraphicsEffect {
 public:
  OverstrikeBold(int frame_width, QObject* parent);

  void SetDarkText(bool dark);

 protected:
  void draw(QPainter* painter) override;

 private:
  int frame_width_;
  bool dark_text_ = false;
};

}  // namespace cintrelle::qt
