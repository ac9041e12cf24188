#pragma once
// What the system tells of the process: how much memory a new allocation may still take, the
// most this process has held, the processors left idle, and whether its standard error is a
// terminal.

#include <cstdint>

namespace platform {

// The memory available for new allocations without swapping, in bytes; 0 when unknown.
std::int64_t AvailableMemory();

// Whether the process runs under a limit of its address space (ulimit -v).
bool AddressSpaceLimited();

// The processors this process may run on that the system's load leaves idle, at least 1.
int IdleProcessors();

// Whether standard error is a terminal, where a progress line can be redrawn in place.
bool StandardErrorIsTerminal();

// The largest resident size of this process so far, in bytes; 0 when unknown.
std::int64_t PeakMemory();

}  // namespace platform
