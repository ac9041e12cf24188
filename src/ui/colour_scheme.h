#pragma once
// The palette indices of the text area and the drawing-area border.

#include <cstdint>

namespace ui {

struct ColourScheme {
  int16_t text = 15;
  int16_t background = 0;
  int16_t lightEdge = 9;
  int16_t darkEdge = 9;
  int16_t frame = 9;

  static constexpr ColourScheme Dark() { return {15, 0, 9, 9, 9}; }
  static constexpr ColourScheme Light() { return {0, 7, 15, 0, 7}; }
  bool operator==(const ColourScheme&) const = default;
};

// The ";" command: dark becomes light and light dark; a scheme set up otherwise stays as it is.
ColourScheme Toggled(const ColourScheme& scheme);

}  // namespace ui
