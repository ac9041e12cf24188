/*
 * Reads /proc and asks the kernel about limits, affinity and the terminal; a query that fails
 * gives a plain answer (0, false, one processor) instead of an error.
 */
#include "platform/process_memory.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace platform {
namespace {

// The figure after "name:" in a /proc file of "name: value kB" lines, in bytes.
std::int64_t KilobyteField(const char* file, const std::string& name) {
  std::ifstream in(file);
  std::string key;
  std::int64_t value = 0;
  while (in >> key) {
    if (key == name + ":" && in >> value) return value * 1024;
    // Skips the rest of the line so that the next word read is again a name.
    in.ignore(1 << 10, '\n');
  }
  return 0;
}

}  // namespace

std::int64_t AvailableMemory() { return KilobyteField("/proc/meminfo", "MemAvailable"); }

bool AddressSpaceLimited() {
  rlimit limit{};
  return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

int IdleProcessors() {
  cpu_set_t set;
  const int processors = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  // A load of 2.6 on 8 processors rounds to 3 and leaves 5; a load above the count still gives 1.
  return std::max(1, processors - static_cast<int>(std::lround(load)));
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

std::int64_t PeakMemory() { return KilobyteField("/proc/self/status", "VmHWM"); }

}  // namespace platform
