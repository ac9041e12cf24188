#pragma once
// The largest eigenvalues mu of A x = mu K x, K positive definite and factored, A symmetric: by
// the inverse of K they are the lowest of K x = (1 / mu) A x, the natural frequencies' squares
// or the critical load factors. A Lanczos iteration on K^-1 A in the K inner product (Spectra)
// for large systems; a dense solution of the same pair for small ones, where the iteration's
// subspace would hold the whole system anyway.

#include <functional>
#include <vector>

#include "solver/sparse_cholesky.h"
#include "solver/symmetric_matrix.h"

namespace solver {

// y = A x for vectors of K's size.
using MatrixProduct = std::function<void(const double* x, double* y)>;

struct EigenPairs {
  bool converged = true;
  std::vector<double> values;                // mu, largest first
  std::vector<std::vector<double>> vectors;  // by column of K, x' K x = 1
};

// Systems of at most this many equations are solved densely.
inline constexpr int kDenseEigenLimit = 200;

// At most count pairs (fewer when K is smaller). factor holds K factored.
EigenPairs LargestEigenpairs(const SymmetricMatrix& k, SparseCholesky& factor, const MatrixProduct& a, int count,
                             int denseLimit = kDenseEigenLimit);

}  // namespace solver
