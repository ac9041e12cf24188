#pragma once
// What the paged stores need from the text user interface: their notices go to the message
// rows, the screens plug in later and tests record them.

#include "base/message_host.h"

namespace storage {

class StoreHost : public virtual base::MessageHost {
 public:
  // Lets a notice stay readable before the work goes on.
  virtual void Pause(int milliseconds) = 0;
};

}  // namespace storage
