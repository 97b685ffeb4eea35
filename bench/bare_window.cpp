// The baseline for the start-up figures: a bare Qt 6 window, an empty QWidget
// with the calculator's client size at the calculator's place, and nothing
// else (default style, palette and font).
#include <QApplication>
#include <QWidget>

#include "window/design.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(cintrelle::design::kWindow.client_width, cintrelle::design::kWindow.client_height);
  window.move(cintrelle::design::kWindow.left, cintrelle::design::kWindow.top);
  window.show();
  return QApplication::exec();
}
