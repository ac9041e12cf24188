#pragma once
// The pen of the cursor and the aids: colour 15 in XOR mode, dashed or solid, for the life of
// the object; afterwards plain solid lines in the colour of before.

#include "display/device/graphics_device.h"

namespace display {

class XorPen {
 public:
  XorPen(GraphicsDevice& device, bool dashed) : device_(device), previous_(device.CurrentColour()) {
    device_.SetXorMode(true);
    device_.SetColour(kColour);
    device_.SetLineStyle(dashed, 0, 1);
  }
  ~XorPen() {
    device_.SetXorMode(false);
    device_.SetLineStyle(false, 0, 1);
    device_.SetColour(previous_);
  }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;

  static constexpr int kColour = 15;

 private:
  GraphicsDevice& device_;
  int previous_;
};

}  // namespace display
