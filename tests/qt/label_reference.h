// What a caption looked like when it was a label widget of its own: an
// opaque QLabel in its colour, white plain text from its top-left corner,
// sized to its text. The painted captions must show the very same pixels.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "qt/captions.h"
#include "qt/main_window.h"
#include "qt/qt_text.h"
#include "window/design.h"

namespace cintrelle::testing_support {

// Empty when the caption as `client` paints it has the size and the pixels
// of that label in the client's font and pixel ratio; else what differs.
inline QString DifferenceFromLabel(const qt::Caption& caption, QWidget& client) {
  QLabel label(caption.text);
  label.setFont(client.font());
  label.setAutoFillBackground(true);
  QPalette p = label.palette();
  p.setColor(QPalette::Window, caption.background);
  p.setColor(QPalette::WindowText, Qt::white);
  label.setPalette(p);
  label.setMargin(0);
  label.setIndent(0);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setTextFormat(Qt::PlainText);
  label.adjustSize();
  const auto name = caption.name + ": ";
  if (label.size() != caption.place.size()) {
    return name + QStringLiteral("%1 x %2, a label %3 x %4")
                      .arg(caption.place.width())
                      .arg(caption.place.height())
                      .arg(label.width())
                      .arg(label.height());
  }
  const QImage want = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage got = client.grab(caption.place).toImage().convertToFormat(QImage::Format_RGB32);
  if (got.size() != want.size()) return name + QStringLiteral("grabs of different sizes");
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      if (got.pixel(x, y) != want.pixel(x, y)) {
        return name + QStringLiteral("pixel %1,%2 is %3, a label's %4")
                          .arg(x)
                          .arg(y)
                          .arg(QColor(got.pixel(x, y)).name(), QColor(want.pixel(x, y)).name());
      }
    }
  }
  return {};
}

// The same for every caption of the window: empty when each shows its
// label's pixels; else the first that does not, and how.
inline QString CaptionsDifferenceFromLabels(const qt::MainWindow& window) {
  for (const design::Control& c : design::kControls) {
    if (c.kind != design::Kind::Label) continue;
    const qt::Caption* caption = window.CaptionNamed(qt::ToQString(c.name));
    if (caption == nullptr) return qt::ToQString(c.name) + QStringLiteral(": no caption");
    const QString difference = DifferenceFromLabel(*caption, *window.Client());
    if (!difference.isEmpty()) return difference;
  }
  return {};
}

}  // namespace cintrelle::testing_support
