// Calculateur de pliage: air bending of sheet metal on a press brake.
#include <QApplication>

#include "calc/floating_point.h"
#include "toolkit/program.h"

int main(int argc, char* argv[]) {
  cintrelle::InitialiseFloatingPoint();
  QApplication application(argc, argv);
  // Ties the running window to its desktop entry.
  QGuiApplication::setDesktopFileName("io.github.calculateur_pliage.cintrelle");
  return cintrelle::toolkit::RunProgram();
}
