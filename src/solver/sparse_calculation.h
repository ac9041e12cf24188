#pragma once
// The static calculation of a frame of any size by a sparse factorization in double precision:
// the model check, assembly straight into a sparse matrix with the supports eliminated, one
// factorization for all load cases, reactions and bar forces. The results go into the model's
// tables and, in full precision, into CalculationResults.

#include <cstdint>
#include <limits>

#include "frame/model/frame_model.h"
#include "solver/calculation.h"
#include "solver/calculation_host.h"
#include "solver/calculation_results.h"
#include "solver/calculation_stages.h"
#include "solver/factored_stiffness.h"
#include "solver/sparse_cholesky.h"

namespace solver {

struct SparseOptions {
  // The memory the factorization may take; a larger estimate refuses the calculation.
  std::int64_t memoryLimit = std::numeric_limits<std::int64_t>::max();
  Ordering ordering = Ordering::Nodes;
  // The processors the assembly, the ordering and the factorization may use at most; a small
  // factorization takes one all the same.
  int threads = 1;
};

// The messages are those of the exact calculation. A mechanism or a loose part shows
// " Система не имеет решения" and gives the equation whose pivot was not positive or tiny
// against its diagonal; a solution whose residual stays above kResidualBound after refinement
// is IllConditioned. Everything but Solved leaves the earlier results in the model.
// Throws std::bad_alloc when memory runs out all the same. keep, when given, receives the
// stiffness and its factor; they are whole only when the model is Solved.
CalculationOutcome RunSparseCalculation(frame::FrameModel& model, CalculationHost& host, const SparseOptions& options,
                                        StageObserver& stages, CalculationResults& results,
                                        FactoredStiffness* keep = nullptr);

// How many threads factor a matrix of about this many operations, given the processors free
// for it.
int FactorThreadsFor(double operations, int threads);

}  // namespace solver
