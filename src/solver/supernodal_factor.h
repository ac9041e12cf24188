#pragma once
// The numeric Cholesky factorization into the supernodal layout of a symbolic analysis, on a few
// threads: supernodes in different branches of the elimination tree are factored at once, each
// with one-threaded dense kernels, and the few at the top, where the tree has narrowed to one,
// with the dense kernels' own threads. Each supernode gathers the updates of its descendants
// itself, in a fixed order, so the factor does not depend on the number of threads.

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

// The entries a thread's update buffer holds (32 MB): a larger update is computed in column
// slices, whose sums differ from one product's in rounding.
inline constexpr std::int64_t kUpdateEntries = std::int64_t{1} << 22;

// Factors a into the layout's values. A pivot not positive, or whose square is below tinyPivot
// times its column's diagonal entry, fails the factorization at the first such column in the
// factor's order, the one a factorization column by column would stop at.
FactorizeResult FactorSupernodal(const SymmetricMatrix& a, const SupernodalLayout& layout, double tinyPivot,
                                 int threads, std::int64_t updateEntries = kUpdateEntries);

}  // namespace solver
