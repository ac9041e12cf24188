#pragma once
// The stiffness over the equations no support holds, with its factor: kept from a sparse
// calculation, so that the eigenvalue analyses of the same model solve with it again instead
// of assembling and factoring it anew.

#include <memory>

#include "solver/sparse_assembly.h"
#include "solver/sparse_cholesky.h"

namespace solver {

struct FactoredStiffness {
  SparseSystem system;
  // Factors system.free; null when nothing is free or the calculation stopped before.
  std::unique_ptr<SparseCholesky> factor;
};

}  // namespace solver
