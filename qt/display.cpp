#include "qt/display.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QScreen>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/design.h"

namespace cintrelle::qt {

namespace {

// A message and where it came from; the context's strings are Qt's own
// literals, which outlive the wait.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

// While the display opens, Qt's messages wait: a failure to open it is a
// fatal message, which must reach the user in French and alone.
void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplayMessage, stderr);
    std::_Exit(1);
  }
  Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

constexpr const char* kScaledMark = "CINTRELLE_SCALED_TO_FIT";

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[]) {
  const QtMessageHandler usual = qInstallMessageHandler(HoldWhileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(usual);
  for (const HeldMessage& m : Held()) {
    qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  }
  Held().clear();
  return application;
}

std::optional<double> ShrinkToFit(QSize outer, QSize available) {
  if (outer.width() <= available.width() && outer.height() <= available.height()) {
    return std::nullopt;
  }
  const double factor = std::min(static_cast<double>(available.width()) / outer.width(),
                                 static_cast<double>(available.height()) / outer.height());
  // Down to a thousandth: a factor rounded up would not fit.
  return std::floor(factor * 1000) / 1000;
}

void RestartToFitScreen(char* argv[]) {
  if (std::getenv(kScaledMark) != nullptr) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const std::optional<double> factor = ShrinkToFit(
      QSize(design::kWindow.width, design::kWindow.height), screen->availableGeometry().size());
  if (!factor || *factor <= 0) return;
  // Never below one screen pixel per window pixel, where Qt draws widgets
  // wrongly: the window's own layout shrinks it further (WindowScale).
  const double change = std::max(*factor, 1 / screen->devicePixelRatio());
  if (change >= 1) return;
  const char* present = std::getenv("QT_SCALE_FACTOR");
  const double scale =
      (present != nullptr && std::atof(present) > 0 ? std::atof(present) : 1.0) * change;
  const std::string text = std::to_string(scale);
  setenv("QT_SCALE_FACTOR", text.c_str(), 1);
  setenv(kScaledMark, "1", 1);
  execv("/proc/self/exe", argv);
  // Could not start again: go on at the present scale.
  unsetenv(kScaledMark);
}

}  // namespace cintrelle::qt
