#pragma once
// Gauss elimination without row exchanges on the matrix store: each pivot row is scaled to a
// unit diagonal, then the rows are substituted back.

#include "solver/calculation_host.h"
#include "solver/solution_vectors.h"
#include "storage/matrix_store.h"

namespace solver {

struct SolveResult {
  bool solved = true;
  int failedEquation = 0;  // whose pivot vanished
  bool zeroPivot = false;  // exactly zero, not only tiny against its diagonal
};

// Solves K u = b for the n x n matrix in rows 1..n of the store, every column of b at once,
// leaving the solution in b and the unit upper triangle in K. Shows its progress per row on
// message row 0. A pivot that is not above kTinyPivot times its row's diagonal entry as
// assembled (a mechanism, or a loose part held by rounding) shows " Система не имеет решения"
// on row 1, waits for a key and leaves K and b partly eliminated: the sparse factorization
// takes the same for singular.
SolveResult SolveEquations(storage::MatrixStore& k, int n, SolutionVectors& b, CalculationHost& host);

}  // namespace solver
