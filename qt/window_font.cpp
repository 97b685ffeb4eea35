#include "qt/window_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

#include "qt/qt_text.h"
#include "qt/window_scale.h"
#include "window/design.h"

namespace cintrelle::qt {

namespace {

constexpr const char* kBitmapFace = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// The substitute: a scalable sans serif whose 10-pixel letters stay within
// the design's label widths.
constexpr int kSubstitutePixels = 10;
constexpr int kCondensedPixels = 12;

bool OnePixelPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr || screen->devicePixelRatio() == 1.0;
}

// Letters `pixels` high at the design's scale, shrunk with the window.
void SetDesignPixelSize(QFont& font, int pixels) {
  const double scale = WindowScale();
  if (scale == 1) {
    font.setPixelSize(pixels);
    return;
  }
  // Between whole pixels, as the places are: every caption keeps the room
  // the design gives it. Fonts take points only for that.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dots_per_inch = screen != nullptr ? screen->logicalDotsPerInchY() : 96;
  font.setPointSizeF(pixels * scale * 72 / dots_per_inch);
}

QFont ScalableFont(int pixels) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamilies({"Nimbus Sans", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
  SetDesignPixelSize(font, pixels);
  return font;
}

WindowFace LoadWindowFace() {
  // The bitmap face has a single 13-pixel size: it serves only where one
  // window pixel is one design pixel and one screen pixel.
  if (OnePixelPerPixel() && WindowScale() == 1 &&
      QFontDatabase::addApplicationFont(kBitmapFace) >= 0) {
    QFont font;
    font.setFamily(ToQString(design::kWindow.font_family));
    font.setPointSize(design::kWindow.font_points);
    return {font, true};
  }
  return {ScalableFont(kSubstitutePixels), false};
}

}  // namespace

const WindowFace& WindowFont() {
  static const WindowFace face = LoadWindowFace();
  return face;
}

QFont CondensedFont() {
  // Its digits as tall as the bitmap face's.
  QFont font = ScalableFont(kCondensedPixels);
  font.setBold(true);
  return font;
}

}  // namespace cintrelle::qt
