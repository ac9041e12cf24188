#pragma once
// The supernodal Cholesky factorization of a symmetric positive definite matrix in double:
// CHOLMOD's ordering and symbolic analysis, our own numeric factorization on several threads
// into CHOLMOD's layout, then CHOLMOD's solutions for many right-hand sides at once. The
// library's types stay inside this file's implementation.

#include <cstdint>
#include <memory>
#include <span>

#include "solver/symmetric_matrix.h"

namespace solver {

enum class Ordering {
  Amd,    // approximate minimum degree
  Metis,  // nested dissection through METIS
  Nodes,  // nested dissection of the frame's node graph (node_ordering.h), given to Analyze
};

struct FactorizeResult {
  bool factored = true;
  // Otherwise the column (in the matrix's own numbering) whose pivot came out not positive,
  // or positive but tiny against the column's diagonal entry: a mechanism or a loose part.
  std::int64_t failedColumn = -1;
};

class SparseCholesky {
 public:
  explicit SparseCholesky(Ordering ordering);
  ~SparseCholesky();
  SparseCholesky(const SparseCholesky&) = delete;
  SparseCholesky& operator=(const SparseCholesky&) = delete;

  // Orders the matrix, or takes the permutation given (by position in the factor, the column
  // eliminated there), and lays out its factor; the matrix must outlive this object. Throws
  // std::bad_alloc when the library runs out of memory.
  void Analyze(const SymmetricMatrix& a, std::span<const std::int64_t> permutation = {});
  // The memory the factorization and a solution for `columns` right-hand sides will take, from
  // the analysis.
  std::int64_t FactorBytes(int columns) const;
  // Nonzero entries of the factor, and the floating-point operations its factorization takes.
  std::int64_t FactorEntries() const;
  double Operations() const;

  // How many threads the BLAS and CHOLMOD's own loops may use from now on.
  static void SetThreads(int threads);

  // Factors the analysed matrix on that many threads. A pivot whose square is below tinyPivot
  // times its column's diagonal entry is taken for singular. Throws std::bad_alloc, before the
  // factorization starts, when the factor and the BLAS's work buffer do not fit the address
  // space left.
  FactorizeResult Factorize(double tinyPivot, int threads);

  // Solves A x = b for the columns of b, each of the matrix's size, one after another in b.
  void Solve(std::span<double> b, int columns);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
  const SymmetricMatrix* a_ = nullptr;
};

}  // namespace solver
