#pragma once
// The end of a program run once its result is decided.

namespace programs {

// Flushes standard output and error and ends the process with status at once, without the
// exit handlers: a library's thread pool whose threads still wait for memory that an
// address-space limit refuses would otherwise keep the process from ever ending.
[[noreturn]] void EndProcess(int status);

}  // namespace programs
