// The window on Windows is a program of its own, beside this one: the same
// name with ".exe" (projet_cintrelle.exe by projet_cintrelle.com). Asked for
// the window, the console program starts it, as Linux's one program opens it.
#pragma once

#include <ostream>

namespace cintrelle::console {

// Starts the window program beside this one, detached: no console, no
// standard stream of this program, and nobody waits for it. Returns the exit
// status: 0 once it has started, 1 with a French line on err naming the
// program when it cannot.
int StartWindowProgram(std::ostream& err);

}  // namespace cintrelle::console
