#pragma once
// What the window system tells the main window: the messages the key reading turns into codes.

#include <cstdint>

namespace platform {

// The keys the key translation knows; every other key-down arrives as Other.
enum class VirtualKey : std::uint8_t { Other, Left, Right, Up, Down, PageUp, PageDown, Home, End, Delete };

struct WindowEvent {
  enum class Kind : std::uint8_t {
    KeyDown,     // key, ctrl, shift, alt
    Character,   // code: a code page 866 character or a control code
    MouseMove,   // x, y
    LeftPress,   // x, y
    RightPress,  // x, y
    Close,       // the user asks to close the window
    Paint,       // the whole client area needs painting (after a resize or exposure)
  };

  Kind kind = Kind::Character;
  VirtualKey key = VirtualKey::Other;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  std::uint8_t code = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

}  // namespace platform
