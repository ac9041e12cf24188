#pragma once
// Named keys of key scripts ("Enter", "Ctrl+Left", "Ctrl+Z"), turned into the messages a real
// keyboard would send for them.

#include <string>
#include <string_view>
#include <variant>

#include "platform/window_event.h"

namespace platform {

// The message of the key, or a message saying why the name is not a key.
std::variant<WindowEvent, std::string> KeyEventOf(std::string_view name);

}  // namespace platform
