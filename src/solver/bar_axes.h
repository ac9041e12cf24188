#pragma once
// The local axes of a space-frame bar: x along the bar from start to end, y in the vertical
// plane through the bar pointing upward, both turned by the section angle about x.

#include "frame/model/frame_model.h"
#include "solver/element_matrix.h"

namespace solver {

struct BarAxesResult {
  int start = 0, end = 0;  // node numbers
  Axes lambda{};           // all zero when the bar has no length
  long double length = 0;
};

// A bar whose node numbers lie outside 1..NN gets length 0 and zero axes.
BarAxesResult BarAxes(const frame::FrameModel& model, int bar);

}  // namespace solver
