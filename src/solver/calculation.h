#pragma once
// The static calculation of a frame: checks, assembly, supports, solution, reactions and bar
// forces, for every load case. Results go into the model's tables.

#include <cstdint>

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/calculation_results.h"
#include "solver/solution_check.h"
#include "solver/solution_vectors.h"
#include "storage/matrix_store.h"

namespace solver {

enum class CalculationResult {
  Solved,
  ModelErrors,    // bad node numbers or unconnected nodes
  NoSolution,     // a pivot vanished: a mechanism or a loose part
  IllConditioned,  // solved, but the displacements do not balance the loads
  ZeroLengthBar,  // an element without length
  OverCapacity,   // more nodes than the store's capacity, or the matrix does not fit it
  TooLittleMemory,  // the sparse factor would need more memory than the limit
};

struct CalculationOutcome {
  CalculationResult result = CalculationResult::Solved;
  // NoSolution: the equation whose pivot vanished; IllConditioned: the one out of balance most.
  int failedEquation = 0;
  // Solved: the displacements as the solver left them, one column per load case, before
  // they were rounded into the model's tables.
  SolutionVectors solution{0, 0};
  // TooLittleMemory: what the factor would take and what it may take, in bytes.
  std::int64_t neededBytes = 0, limitBytes = 0;
  bool zeroPivot = false;  // NoSolution: the pivot was exactly zero
  // IllConditioned: the residual of the load case out of balance.
  double residual = 0;
  int failedCase = 0;
};

// Shows why the solution of check's load case is not a result and waits for a key.
CalculationOutcome RefuseIllConditioned(const frame::Variant& variant, const ResidualCheck& check,
                                        CalculationHost& host);

// Material number 0 stands for material 1; the calculation writes it so into the model.
void DefaultMaterials(frame::FrameModel& model);

// Everything but Solved leaves the earlier results in the model, reports itself through the
// host and waits for a key. A solution is Solved only when every load case's residual is
// within kResidualBound. The store with an overflow file is set up anew first; its
// base::IoError passes through. When solved, results (if given) receives the results as computed.
CalculationOutcome RunCalculation(frame::FrameModel& model, storage::MatrixStore& store, CalculationHost& host,
                                  CalculationResults* results = nullptr);

}  // namespace solver
