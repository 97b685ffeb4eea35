// How many processors this process may run on: those of its affinity mask
// (taskset, a container's share), not every processor of the machine.
#pragma once

namespace cintrelle::cli {

unsigned UsableCores();

}  // namespace cintrelle::cli
