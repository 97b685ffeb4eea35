#include "qt/chart_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "calc/program_identity.h"
#include "qt/chart_page.h"

namespace cintrelle::qt {

namespace {

// Qt's notes while it starts off screen (no XDG_RUNTIME_DIR under cron, and
// the like) are no concern of a script that asked for a PDF: only its
// critical messages go out. A failure to paint is reported on its own.
void CriticalOnly(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, text);
}

// Puts Qt's usual message handler back when the page is done.
class QuietQt {
 public:
  QuietQt() : usual_(qInstallMessageHandler(CriticalOnly)) {}
  QuietQt(const QuietQt&) = delete;
  QuietQt& operator=(const QuietQt&) = delete;
  ~QuietQt() { qInstallMessageHandler(usual_); }

 private:
  QtMessageHandler usual_;
};

}  // namespace

std::string ChartPdf(const BendingChart& chart) {
  const QuietQt quiet;
  // Fonts need a Qt application; the command line has none, and no display.
  static int argc = 1;
  static char name[] = CINTRELLE_PROGRAM_NAME;
  static char* argv[] = {name, nullptr};
  std::optional<QGuiApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    application.emplace(argc, argv);
  }

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The page the window's chart saves and prints.
  if (!WriteChartPdf(chart, buffer)) {
    throw std::runtime_error("le PDF de l'abaque n'a pas pu être peint");
  }
  return bytes.toStdString();
}

}  // namespace cintrelle::qt
