/*
 * Hands column-major blocks to BLAS and LAPACK, which take their sizes by address as int, so the
 * 64-bit counts are first narrowed into locals. DenseSolveBelow needs a triangle already factored,
 * as DenseCholesky leaves it. DenseProduct splits its result into a symmetric square and the rows
 * under it.
 */
#include "solver/dense_kernels.h"

namespace solver {

namespace {

// The BLAS counts in int; a supernode's rows and columns fit in it.
int Int(std::int64_t v) { return static_cast<int>(v); }

}  // namespace

void KeepDenseKernelsOnThisThread(const SparseLibrary& blas) { blas.setOpenMpThreads(1); }

std::int64_t DenseCholesky(const SparseLibrary& blas, std::int64_t n, double* a, std::int64_t lda) {
  const int order = Int(n), leading = Int(lda);
  int info = 0;
  blas.dpotrf("L", &order, a, &leading, &info);
  // A positive info is the 1-based order of the first leading minor that is not positive: info 4
  // means 3 good columns.
  return info > 0 ? info - 1 : n;
}

void DenseSolveBelow(const SparseLibrary& blas, std::int64_t m, std::int64_t n, const double* l, double* b,
                     std::int64_t lda) {
  if (m <= 0) return;
  const int rows = Int(m), columns = Int(n), leading = Int(lda);
  const double one = 1;
  blas.dtrsm("R", "L", "T", "N", &rows, &columns, &one, l, &leading, b, &leading);
}

void DenseProduct(const SparseLibrary& blas, std::int64_t m, std::int64_t n, std::int64_t k, const double* a,
                  std::int64_t lda, double* c, std::int64_t ldc, bool subtract) {
  const int square = Int(n), depth = Int(k), leading = Int(lda), height = Int(ldc), rest = Int(m - n);
  const double alpha = subtract ? -1 : 1, beta = subtract ? 1 : 0;
  blas.dsyrk("L", "N", &square, &depth, &alpha, a, &leading, &beta, c, &height);
  // With m = 5 and n = 2, dsyrk has done rows 0..1 and this does the other 3.
  if (rest > 0)
    blas.dgemm("N", "T", &rest, &square, &depth, &alpha, a + n, &leading, a, &leading, &beta, c + n, &height);
}

}  // namespace solver
