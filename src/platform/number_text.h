#pragma once
// Whole numbers and sizes as the command line and key scripts write them.

#include <optional>
#include <string_view>

#include "platform/window.h"

namespace platform {

// The whole text as a decimal number within [low, high], or nothing.
std::optional<int> ParseBoundedInt(std::string_view text, int low, int high);

// "WxH" with both from 1 to 32767.
std::optional<Size> ParseSize(std::string_view text);

}  // namespace platform
