#include "toolkit/program.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "resources/background_picture.h"
#include "toolkit/decimal_separator.h"
#include "toolkit/error_box_dialog.h"
#include "toolkit/event_guard.h"
#include "toolkit/main_window.h"
#include "window/application.h"
#include "window/tcintrelle.h"

namespace cintrelle::toolkit {

void SetUpApplicationLook() {
  if (QStyle* style = QStyleFactory::create("Windows")) {
    QApplication::setStyle(style);
    // The style's own colours: button face, navy selection, pale yellow hints.
    QApplication::setPalette(style->standardPalette());
    // Edit boxes take a palette of their own from the desktop theme otherwise.
    QApplication::setPalette(style->standardPalette(), "QLineEdit");
  }
  QIcon icon;
  for (std::string_view path : kIconPaths) {
    icon.addFile(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  }
  QApplication::setWindowIcon(icon);
}

int RunProgram() {
  SetUpApplicationLook();
  ReadDecimalSeparator();
  ErrorBoxDialog box;
  TApplication application(box,
                           ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
  Tcintrelle model(application);
  MainWindow window(model);
  box.SetWindow(&window);
  Guarded(application, [&] { CreateMainWindow(model); });
  model.Show();
  window.ShowAtStart();
  return QApplication::exec();
}

}  // namespace cintrelle::toolkit
