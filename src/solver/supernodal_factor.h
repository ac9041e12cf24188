#pragma once
// The numeric Cholesky factorization into the supernodal layout of a symbolic analysis, on a few
// threads: supernodes in different branches of the elimination tree are factored at once, and
// the wide ones at the top share their work with the threads left idle, every dense kernel
// called on one thread. Each supernode gathers the updates of its descendants itself, in a
// fixed order, so the factor does not depend on the number of threads.

#include <cstdint>

#include "solver/sparse_cholesky.h"
#include "solver/symmetric_matrix.h"

namespace solver {

// Supernode s holds the factor's columns firstColumn[s] .. firstColumn[s + 1] - 1; its row
// indices are rows[rowStart[s] .. rowStart[s + 1] - 1], ascending, its own columns first; its
// values, column by column, start at values[valueStart[s]]. Column k of the factor is the
// matrix's column permutation[k].
struct SupernodalLayout {
  std::int64_t size = 0;
  std::int64_t supernodes = 0;
  const std::int64_t* firstColumn = nullptr;
  const std::int64_t* rowStart = nullptr;
  const std::int64_t* valueStart = nullptr;
  const std::int64_t* rows = nullptr;
  const std::int64_t* permutation = nullptr;
  double* values = nullptr;
};

struct SupernodalLimits {
  // The entries a thread's update buffer holds (32 MB): a larger update is computed in column
  // slices, whose sums differ from one product's in rounding.
  std::int64_t updateEntries = std::int64_t{1} << 22;
  // A diagonal block this wide is factored by tiles of tileColumns, each step's solves and
  // products shared with the idle threads: its sums are no longer those of one call on one
  // thread, but they are the same on any number of threads.
  std::int64_t tiledColumns = 1024;
  std::int64_t tileColumns = 256;
};

// Factors a into the layout's values. A pivot not positive, or whose square is below tinyPivot
// times its column's diagonal entry, fails the factorization at the first such column in the
// factor's order, the one a factorization column by column would stop at.
FactorizeResult FactorSupernodal(const SymmetricMatrix& a, const SupernodalLayout& layout, double tinyPivot,
                                 int threads, const SupernodalLimits& limits = {});

}  // namespace solver
