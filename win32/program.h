// The start-up of the window: the application object and its error box, the
// window model created as the program creates it, then the window on screen
// and its message loop.
#pragma once

#include "window/shop_editor.h"

namespace cintrelle::win32 {

// `csv`: the CSV reader and writer the shop's editor imports and exports
// with (the command line's, which this binding may not include).
int RunProgram(int show, TableCsvCodec csv = {});

}  // namespace cintrelle::win32
