#pragma once
// A textbook direct-stiffness solution in double precision with partial pivoting, written
// apart from the solver so that the two can be checked against each other.

#include <array>
#include <vector>

#include "frame/model/frame_model.h"

namespace solver::testing {

struct ReferenceResults {
  std::vector<double> displacement;  // by equation number - 1
  std::vector<double> reaction;      // by support number - 1
  // By bar number - 1: N, Qy, Qz, My, Mz, Mk; the plane frame's Q and M as Qy and Mz.
  std::vector<std::array<double, 6>> forces;
};

// Load case 1. Supports must name distinct equations; the structure must be stable.
ReferenceResults ReferenceSolve(const frame::FrameModel& model);

}  // namespace solver::testing
