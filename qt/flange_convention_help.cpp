/*
 * Explains in a small dialog how flanges are measured: a wrapped sentence, a drawn picture below
 * it and a button that closes the dialog. The picture is a plain widget that draws itself through
 * a QtCanvas at each paint event, so it follows the dialog's size, and the layout gives it the
 * spare height.
 */
#include "qt/flange_convention_help.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/flat_length_dialog.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text.h"
#include "window/flange_convention.h"
#include "window/flange_convention_picture.h"
#include "window/flat_length_dialog.h"

namespace cintrelle::qt {

namespace {

class ConventionPicture : public QWidget {
 public:
  explicit ConventionPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kConventionPictureWidth, kConventionPictureHeight);
    setAccessibleName(ToQString(kConventionHelpTitle));
    setAccessibleDescription(ToQString(ConventionPictureDescription()));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QtCanvas canvas(painter, ProfileFace);
    TextStyle text;
    // QFontInfo reports the pixels really used; the font's own pixelSize() is -1 when its size was
    // set in points.
    text.size = QFontInfo(font()).pixelSize();
    // Eight pixels stay free on each side. The scale is in pixels per millimetre: at 96 dots per
    // inch, 96 / 25.4 gives about 3.78.
    PaintFlangeConventionPicture(canvas, BoxOf(QRectF(rect()).adjusted(8, 8, -8, -8)),
                                 logicalDpiX() / 25.4, text);
  }
};

}  // namespace

FlangeConventionHelp::FlangeConventionHelp(QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQString(kConventionHelpTitle));
  auto* sentence = new QLabel(ToQString(kFlangeConvention), this);
  sentence->setWordWrap(true);
  sentence->setTextFormat(Qt::PlainText);
  auto* close = new QPushButton(ToQString(FlatLengthWordsIn(texts::Language::kFrench).close), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sentence);
  layout->addWidget(new ConventionPicture(this), 1);
  layout->addLayout(buttons);
}

}  // namespace cintrelle::qt
