#pragma once
// Cursor and page keys become two codes, 0 and a keyboard-BIOS-style code, as every menu and
// prompt expects them.

#include <cstdint>
#include <optional>

#include "platform/window_event.h"

namespace display {

// The second code for a key-down with exactly these Ctrl and Shift states (Alt does not
// matter), or nothing when the key-down queues no code.
std::optional<std::uint8_t> TranslateKey(platform::VirtualKey key, bool ctrl, bool shift);

}  // namespace display
