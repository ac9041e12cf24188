#pragma once
// What the paged stores need from the text user interface: their notices go to the message
// rows, the screens plug in later and tests record them.

#include <string_view>

namespace storage {

class StoreHost {
 public:
  virtual ~StoreHost() = default;

  // Shows a code page 866 text on a message row; row 0 clears the message area first.
  virtual void ShowMessage(int row, std::string_view text) = 0;
  // Waits until the user presses a key.
  virtual void WaitForKey() = 0;
  // Lets a notice stay readable before the work goes on.
  virtual void Pause(int milliseconds) = 0;
};

}  // namespace storage
