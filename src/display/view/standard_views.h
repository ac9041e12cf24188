#pragma once
// The nine fixed view directions: plan, the two elevations and six axonometric views.

#include "display/view/view_math.h"

namespace display {

inline constexpr int kStandardViewCount = 9;

// Standard view n (1..9); any other n gives nothing to load.
const Matrix3* StandardView(int n);

}  // namespace display
