#pragma once
// Gauss elimination without row exchanges on the matrix store: each pivot row is scaled to a
// unit diagonal, then the rows are substituted back.

#include "solver/calculation_host.h"
#include "solver/solution_vectors.h"
#include "storage/matrix_store.h"

namespace solver {

struct SolveResult {
  bool solved = true;
  int failedEquation = 0;  // whose pivot came out exactly zero
};

// Solves K u = b for the n x n matrix in rows 1..n of the store, every column of b at once,
// leaving the solution in b and the unit upper triangle in K. Shows its progress per row on
// message row 0; an exactly zero pivot shows " Система не имеет решения" on row 1, waits for a
// key and leaves K and b partly eliminated. A tiny pivot is accepted.
SolveResult SolveEquations(storage::MatrixStore& k, int n, SolutionVectors& b, CalculationHost& host);

}  // namespace solver
