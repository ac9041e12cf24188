/*
 * Turns a window event into queued key codes, an updated last mouse state, or a request that the
 * caller must carry out.
 */
#include "display/device/window_input.h"

#include "display/device/key_translation.h"

namespace display {
namespace {
constexpr std::uint8_t kExtendedKey = 0;
constexpr std::uint8_t kSpace = 32;
constexpr std::uint8_t kEnter = 13;
}  // namespace

WindowInput::Request WindowInput::Handle(const platform::WindowEvent& event) {
  using Kind = platform::WindowEvent::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
      if (const auto code = TranslateKey(event.key, event.ctrl, event.shift)) {
        // The zero goes first to mark the next code as a translated key; a key without a
        // translation queues nothing.
        keys_.Queue(kExtendedKey);
        keys_.Queue(*code);
      }
      return Request::None;
    case Kind::Character:
      keys_.Queue(event.code);
      return Request::None;
    case Kind::MouseMove:
      // A move resets the button to 0, so a press shows here only until the pointer moves.
      lastMouse_ = {event.x, event.y, 0};
      return Request::None;
    case Kind::LeftPress:
      lastMouse_ = {event.x, event.y, 1};
      keys_.Queue(kSpace);
      return Request::None;
    case Kind::RightPress:
      lastMouse_ = {event.x, event.y, 2};
      keys_.Queue(kEnter);
      return Request::None;
    case Kind::Paint:
      return Request::Paint;
    case Kind::Close:
      return Request::Close;
  }
  return Request::None;
}

}  // namespace display
