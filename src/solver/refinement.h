#pragma once
// Iterative refinement of a sparse solution: the residual summed in extended precision, solved
// for a correction, until the correction no longer shows in double. A long chain of bending
// members loses digits to the factorization's rounding that a few steps win back.

#include <vector>

#include "solver/sparse_cholesky.h"
#include "solver/symmetric_matrix.h"

namespace solver {

// A correction at most this much of the largest displacement no longer shows.
inline constexpr double kRefinedCorrection = 1e-15;
inline constexpr int kMostRefinementSteps = 4;

// Refines the solutions x of A x = b, `columns` of them one after another, with A's factor;
// returns the steps taken. The corrections shrink by about the same factor every step, so a
// step stops the refinement when the next correction it predicts would not show either, or
// would not shrink the error further.
int Refine(const SymmetricMatrix& a, SparseCholesky& factor, const std::vector<double>& b, std::vector<double>& x,
           int columns);

}  // namespace solver
