/*
 * Flushes output by hand because std::_Exit runs no destructors or atexit handlers.
 */
#include "programs/process_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace programs {

void EndProcess(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace programs
