// Calculateur de pliage on Windows: the window.
#include <windows.h>

#include "calc/floating_point.h"
#include "win32/program.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/, int show) {
  cintrelle::InitialiseFloatingPoint();
  return cintrelle::win32::RunProgram(show);
}
