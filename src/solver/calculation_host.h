#pragma once
// What the calculation needs from whoever runs it: the menus show its messages on the text
// rows and serve view commands while it works; the command line prints.

#include <string_view>

namespace solver {

class CalculationHost {
 public:
  virtual ~CalculationHost() = default;

  // Shows a code page 866 text on a message row; row 0 clears the message area first.
  virtual void ShowMessage(int row, std::string_view text) = 0;
  // Waits until the user presses a key.
  virtual void WaitForKey() = 0;
  // Performs a waiting view command, if any, and returns at once; nothing aborts the work.
  virtual void PollCommandKey() = 0;
  // Writes one line to standard output.
  virtual void WriteLine(std::string_view text) = 0;
};

}  // namespace solver
