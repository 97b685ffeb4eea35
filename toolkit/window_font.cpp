#include "toolkit/window_font.h"

#include <QFontDatabase>
#include <QString>

#include "window/design.h"

namespace cintrelle::toolkit {

namespace {

constexpr const char* kBitmapFace = "/usr/share/wine/fonts/ms_sans_serif.ttf";

bool bitmap_face_loaded = false;

QFont LoadWindowFont() {
  const QString family =
      QString::fromUtf8(design::kWindow.font_family.data(),
                        static_cast<qsizetype>(design::kWindow.font_family.size()));
  QFont font;
  if (QFontDatabase::addApplicationFont(kBitmapFace) >= 0) {
    bitmap_face_loaded = true;
    font.setFamily(family);
  } else {
    font.setStyleHint(QFont::SansSerif);
    font.setFamily("Sans Serif");
  }
  font.setPointSize(design::kWindow.font_points);
  return font;
}

}  // namespace

QFont WindowFont() {
  static const QFont font = LoadWindowFont();
  return font;
}

bool WindowFontIsBitmap() {
  WindowFont();
  return bitmap_face_loaded;
}

}  // namespace cintrelle::toolkit
