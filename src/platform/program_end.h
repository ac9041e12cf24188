#pragma once
// The end of a run, carried up to the program entry instead of exiting from deep inside, so a
// test can watch it happen.

#include <stdexcept>
#include <string>

namespace platform {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitScriptEnded = 3;

class ProgramEnd : public std::runtime_error {
 public:
  ProgramEnd(int exit_status, const std::string& why)
      : std::runtime_error(why), exit_status_(exit_status) {}
  int exit_status() const { return exit_status_; }

 private:
  int exit_status_;
};

}  // namespace platform
