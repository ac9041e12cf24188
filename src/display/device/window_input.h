#pragma once
// The main window's message handler for input: keys and clicks become one stream of codes, and
// the last mouse message is kept. A left press means Space and a right press Enter to every
// reader of keys; the position of the click stays in the last mouse state.

#include "display/device/graphics_device.h"
#include "display/device/key_queue.h"
#include "platform/window_event.h"

namespace display {

class WindowInput {
 public:
  // What the message asks of the window beyond input.
  enum class Request { None, Paint, Close };

  Request Handle(const platform::WindowEvent& event);

  KeyQueue& keys() { return keys_; }
  const MouseState& last_mouse() const { return lastMouse_; }

 private:
  KeyQueue keys_;
  MouseState lastMouse_;
};

}  // namespace display
