#pragma once
// Support reactions from the rows kept below the square before the supports were imposed.

#include <span>

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/calculation_results.h"
#include "solver/solution_vectors.h"
#include "storage/matrix_store.h"

namespace solver {

// The SupportRow of support s, 1..NS valid, times the displacements u indexed by equation
// number - 1.
long double SupportRowTimes(storage::MatrixStore& k, int n, int s, std::span<const long double> u);

// Reaction of support s in every load case: its SupportRow times the displacements u, which counts
// a load placed on the supported equation as part of the reaction. A support outside 1..n gets
// 0. Polls for a view command before each support. results, if given, holds every load case and
// receives the reactions unrounded.
void ComputeReactions(storage::MatrixStore& k, frame::FrameModel& model, int n, const SolutionVectors& u,
                      CalculationHost& host, CalculationResults* results = nullptr);

}  // namespace solver
