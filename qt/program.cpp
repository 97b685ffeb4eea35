#include "qt/program.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "calc/program_identity.h"
#include "qt/decimal_separator.h"
#include "qt/display.h"
#include "qt/error_box_dialog.h"
#include "qt/main_window.h"
#include "qt/png.h"
#include "qt/qt_text.h"
#include "qt/qt_translation.h"
#include "qt/window_font.h"
#include "resources/background_picture.h"
#include "texts/environment_language.h"
#include "texts/language_choice.h"
#include "window/application.h"
#include "window/calculator_window.h"

namespace cintrelle::qt {

namespace {

void SetUpStyle() {
  if (QStyle* style = QStyleFactory::create("Windows")) {
    QApplication::setStyle(style);
    // The style's own colours: button face, navy selection, pale yellow hints.
    QApplication::setPalette(style->standardPalette());
    // Edit boxes take a palette of their own from the desktop theme otherwise.
    QApplication::setPalette(style->standardPalette(), "QLineEdit");
  }
  // The window's font for everything, the error box and hints included: no
  // widget then lays its text out in a desktop font first.
  QApplication::setFont(WindowFont().font);
}

// The icon in the sizes embedded, those a window manager shows: Qt converts
// each size set into the window's X property before mapping it. Images, not
// pixmaps: any thread may decode them.
std::vector<QImage> DecodeIcon() {
  std::vector<QImage> images;
  // Every file there is one of the icon's sizes. (A name filter such as
  // "*.png" would compile a regular expression, half a megabyte of code.)
  QDirIterator files(ToQString(kIconFolder), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QImage image = ReadPng(files.next());
    if (!image.isNull()) images.push_back(std::move(image));
  }
  return images;
}

void SetIcon(std::vector<QImage> images) {
  QIcon icon;
  for (QImage& image : images) icon.addPixmap(QPixmap::fromImage(std::move(image)));
  QApplication::setWindowIcon(icon);
}

}  // namespace

void SetUpLook(texts::Language language) {
  // The accessibility bridge is set up here, before any thread of ours runs,
  // rather than by the first label. Without a session bus in the environment
  // it may fork a D-Bus launcher; a fork beside the picture threads can leave
  // the child stuck on a lock one of them held, and the window never opens
  // (seen under AddressSanitizer, one start in about a hundred).
  QAccessible::isActive();
  // The icon is decoded on a thread of its own while this one loads the
  // translation, the style and the font (or on get(), should no thread be
  // had).
  std::future<std::vector<QImage>> icon =
      std::async(std::launch::async | std::launch::deferred, DecodeIcon);
  SpeakQtTexts(language);
  SetUpStyle();
  SetIcon(icon.get());
}

StartedWindow::StartedWindow(ErrorBox& box, const std::string& title, texts::Language language)
    : application(box, title, language), model(application), window(model) {
  ReadDecimalSeparator(model);
  StartUp(model);
  model.Show();
  window.ShowAtStart();
}

int RunProgram(int argc, char* argv[], TableCsvCodec shop_codec) {
  const std::unique_ptr<QApplication> qt = OpenDisplay(argc, argv);
  // Ties the running window to its desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(CINTRELLE_APP_ID));
  RestartToFitScreen(argv);
  // Chosen before anything is drawn: the look and the window are made in it.
  const texts::Language language = texts::ChooseLanguage(texts::EnvironmentLanguageSources());
  SetUpLook(language);
  ErrorBoxDialog box;
  StartedWindow started(
      box, ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()), language);
  box.SetWindow(&started.window);
  started.window.Commands().SetShopCodec(std::move(shop_codec));
  return QApplication::exec();
}

}  // namespace cintrelle::qt
