#pragma once
// Supports imposed by replacing their equations: row e of K becomes the unit row and the
// right-hand side the prescribed displacement. The row as it was is kept below the square, in
// the SupportRows, for the reaction.

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/solution_vectors.h"
#include "storage/matrix_store.h"

namespace solver {

// Whether a support's equation number lies among the model's n equations; the others are
// reported and ignored.
inline bool SupportIsValid(int equation, int n) { return equation >= 1 && equation <= n; }

// Shows that support s names an equation outside the model's and waits for a key.
void ReportInvalidSupport(int s, int equation, CalculationHost& host);

// Where support s keeps its row, below the n x n square.
inline int SupportRow(int n, int s) { return n + s; }

// n equations in rows 1..n; rows n + 1 .. n + NS must fit the store. Polls for a view command
// before each support.
void ApplySupports(storage::MatrixStore& k, const frame::FrameModel& model, int n, SolutionVectors& u,
                   CalculationHost& host);

}  // namespace solver
