/*
 * Installs or removes one French translator, kept static because Qt holds only a pointer to it; a
 * failed load is tried again at the next call for French.
 */
#include "qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace cintrelle::qt {

void SpeakQtTexts(texts::Language language) {
  static QTranslator french;
  static bool loaded = false;
  if (language != texts::Language::kFrench) {
    if (loaded) QCoreApplication::removeTranslator(&french);
    return;
  }
  if (!loaded) {
    loaded = french.load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  if (loaded) QCoreApplication::installTranslator(&french);
}

}  // namespace cintrelle::qt
