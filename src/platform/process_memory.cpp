#include "platform/process_memory.h"

#include <unistd.h>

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
    in.ignore(1 << 10, '\n');
  }
  return 0;
}

}  // namespace

std::int64_t AvailableMemory() { return KilobyteField("/proc/meminfo", "MemAvailable"); }

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

std::int64_t PeakMemory() { return KilobyteField("/proc/self/status", "VmHWM"); }

}  // namespace platform
