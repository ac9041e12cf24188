#pragma once
// The end of a run, carried up to the program entry instead of exiting from deep inside, so a
// test can watch it happen. Deliberately not a std::exception: a handler for errors must never
// swallow the end of the run.

#include <string>
#include <utility>

namespace platform {

class ProgramEnd {
 public:
  // exit_status: one of base::exit_status.
  ProgramEnd(int exitStatus, std::string reason)
      : exitStatus_(exitStatus), reason_(std::move(reason)) {}
  int exit_status() const { return exitStatus_; }
  const std::string& reason() const { return reason_; }

 private:
  int exitStatus_;
  std::string reason_;
};

}  // namespace platform
