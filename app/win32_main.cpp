// Calculateur de pliage on Windows: the window, handed the command line's
// CSV reader and writer for the shop editor's import and export, as the
// Linux program body hands them to its window.
#include <windows.h>

#include "calc/floating_point.h"
#include "cli/shop_tables.h"
#include "win32/program.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/, int show) {
  cintrelle::InitialiseFloatingPoint();
  return cintrelle::win32::RunProgram(show, cintrelle::cli::ShopTableCsvCodec());
}
