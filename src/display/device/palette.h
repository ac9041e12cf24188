#pragma once
// The 464 colours: sixteen base colours for objects and the interface, then seven shading ramps
// of 64 shades (gray, blue, green, cyan, red, magenta, yellow).

#include <array>

#include "platform/framebuffer.h"

namespace display {

inline constexpr int kPaletteSize = 464;
inline constexpr int kBaseColours = 16;
inline constexpr int kRampCount = 7;
inline constexpr int kRampLength = 64;

class Palette {
 public:
  Palette();
  // An index outside the palette gives black rather than reading past the table.
  platform::Rgb operator[](int index) const {
    return index >= 0 && index < kPaletteSize ? colours_[static_cast<std::size_t>(index)] : 0;
  }

 private:
  std::array<platform::Rgb, kPaletteSize> colours_;
};

}  // namespace display
