#pragma once
// The message rows as the layers below the text user interface see them: the calculation and
// the paged stores show their messages and wait for keys through this one contract, which the
// screens, the command line and the tests fill in.

#include <string_view>

#include "base/cp866_view.h"

namespace base {

class MessageHost {
 public:
  virtual ~MessageHost() = default;

  // Shows a text on a message row; row 0 clears the message area first.
  virtual void ShowMessage(int row, text::Cp866View text) = 0;
  // Waits until the user presses a key.
  virtual void WaitForKey() = 0;
};

// Shows a text on a message row and waits for the key that dismisses it: the one
// way to tell the user something that must be read before going on.
inline void Alert(MessageHost& host, text::Cp866View text, int row = 0) {
  host.ShowMessage(row, text);
  host.WaitForKey();
}

// What a hook that was never set does when called: names itself and waits for the key.
void ReportMissing(MessageHost& host, std::string_view name);

}  // namespace base
