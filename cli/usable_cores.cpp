#include "cli/usable_cores.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

#include <algorithm>
#include <bit>
#include <thread>

namespace cintrelle::cli {

namespace {

// 0 when the system does not say.
unsigned AffinityCount() {
#ifdef _WIN32
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0) return 0;
  return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
#else
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  return static_cast<unsigned>(std::max(CPU_COUNT(&set), 0));
#endif
}

}  // namespace

unsigned UsableCores() {
  if (const unsigned count = AffinityCount(); count > 0) return count;
  return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace cintrelle::cli
