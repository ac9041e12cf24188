/*
 * Reads whole numbers and sizes strictly, refusing bad text instead of clamping it; ParseSize
 * gives both halves to ParseBoundedInt.
 */
#include "platform/number_text.h"

#include <charconv>

namespace platform {

std::optional<int> ParseBoundedInt(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Since stop must reach the end, "12a" is refused, as is the "480x2" left from "640x480x2".
  if (text.empty() || error != std::errc{} || stop != end || value < low || value > high)
    return std::nullopt;
  return value;
}

std::optional<Size> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = ParseBoundedInt(text.substr(0, x), 1, 32767);
  const auto height = ParseBoundedInt(text.substr(x + 1), 1, 32767);
  if (!width || !height) return std::nullopt;
  return Size{*width, *height};
}

}  // namespace platform
