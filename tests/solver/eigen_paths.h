#pragma once
// The two ways the eigenvalue analyses solve: densely, and by the Lanczos iteration, which the
// limit 0 gives every system.

#include "solver/eigen_solver.h"

namespace solver::testing {

struct EigenPath {
  const char* name;
  int denseLimit;
};
inline constexpr EigenPath kEigenPaths[] = {{"dense", kDenseEigenLimit}, {"lanczos", 0}};

}  // namespace solver::testing
