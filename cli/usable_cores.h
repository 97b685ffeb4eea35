// How many processors this process may run on: those of its affinity mask
// (taskset, a container's share, start /affinity on Windows), not every
// processor of the machine.
#pragma once

namespace cintrelle::cli {

unsigned UsableCores();

}  // namespace cintrelle::cli
