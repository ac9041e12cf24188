#pragma once
// What the page and arrow keys do to the view: zoom, pan by the pan steps, or turn about the
// screen axes by the rotation step.

#include <cstdint>

#include "display/view/view.h"

namespace display {

enum class ArrowMode { kRotate, kPan };

struct RotationStep {
  double sine = 0;
  double cosine = 1;
  static RotationStep Degrees(double degrees);
};

// The code after 0. In rotate mode the arrows turn and Ctrl with them pans, in pan mode the
// other way round; Shift-arrows turn about the viewing direction. Other codes do nothing.
void ApplyViewKey(View& view, std::uint8_t code, ArrowMode mode, const RotationStep& step);

}  // namespace display
