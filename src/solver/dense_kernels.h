#pragma once
// The dense kernels of the supernodal factorization, column-major blocks with a leading
// dimension, through the BLAS and LAPACK.

#include <cstdint>

#include "solver/sparse_library.h"

namespace solver {

// The dense kernels called from the calling thread run on it alone from now on, given that
// the BLAS's own thread count is one: the OpenMP build of OpenBLAS takes each call's threads
// from the calling thread's OpenMP setting instead.
void KeepDenseKernelsOnThisThread(const SparseLibrary& blas);

// Factors the leading n x n block of a in place, its lower triangle; returns how many leading
// columns came out with positive pivots, n when all did.
std::int64_t DenseCholesky(const SparseLibrary& blas, std::int64_t n, double* a, std::int64_t lda);

// Overwrites the m x n block b with b times the inverse of the transpose of the lower
// triangular n x n block l, both with the leading dimension lda.
void DenseSolveBelow(const SparseLibrary& blas, std::int64_t m, std::int64_t n, const double* l, double* b,
                     std::int64_t lda);

// c (m x n) = a a(0:n, :) transposed, a being m x k, or c less that product when subtract is
// set; of the leading n x n block only the lower triangle.
void DenseProduct(const SparseLibrary& blas, std::int64_t m, std::int64_t n, std::int64_t k, const double* a,
                  std::int64_t lda, double* c, std::int64_t ldc, bool subtract = false);

}  // namespace solver
