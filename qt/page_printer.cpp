/*
 * Prints through a function looked up by name in a separately loaded library, and turns its
 * integer result into the caller's enum. Failures are reported here in a message box; a cancelled
 * dialog passes silently.
 */
#include "qt/page_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>

#include "qt/qt_text.h"
#include "window/print_text.h"

namespace cintrelle::qt {

QString PrintModulePath() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QLatin1String("/" CINTRELLE_PRINT_MODULE_FROM_PROGRAM));
}

Printed PrintPage(QWidget* parent, const QString& document, const PagePainter& paint,
                  texts::Language language, const QString& module) {
  // Loaded once and kept: the module stays for the rest of the run.
  QLibrary library(module);
  // Resolving loads the library if needed, so null means either that loading failed or that the
  // name is absent; errorString gives the reason.
  const auto entry = reinterpret_cast<PrintEntry>(library.resolve(kPrintEntryName));
  if (entry == nullptr) {
    QMessageBox::critical(
        parent, document,
        ToQString(PrintingUnavailable(library.errorString().toStdString(), language)));
    return Printed::kFailed;
  }
  switch (entry(parent, &document, &paint)) {
    case 1:
      return Printed::kYes;
    case 0:
      return Printed::kCancelled;
    // Any result other than 1 or 0 counts as a printer failure.
    default:
      QMessageBox::critical(parent, document, ToQString(PrinterFailed(language)));
      return Printed::kFailed;
  }
}

}  // namespace cintrelle::qt
