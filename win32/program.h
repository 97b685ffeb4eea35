// The start-up of the window: the application object and its error box, the
// window model created as the program creates it, then the window on screen
// and its message loop.
#pragma once

namespace cintrelle::win32 {

int RunProgram(int show);

}  // namespace cintrelle::win32
