#pragma once
// What the calculation needs from whoever runs it: the menus show its messages on the text
// rows and serve view commands while it works; the command line prints.

#include <string_view>

#include "base/message_host.h"

namespace solver {

class CalculationHost : public virtual base::MessageHost {
 public:
  // Performs a waiting view command, if any, and returns at once; nothing aborts the work.
  virtual void PollCommandKey() = 0;
  // Writes one line to standard output.
  virtual void WriteLine(std::string_view text) = 0;
};

}  // namespace solver
