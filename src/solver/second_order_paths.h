#pragma once
// Second-order analysis on either solver path, after the static calculation of the same model
// gave its linear results. Nothing goes into the model's tables.

#include <span>

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/calculation_results.h"
#include "solver/second_order.h"
#include "solver/sparse_calculation.h"
#include "storage/matrix_store.h"

namespace solver {

// In the matrix store, which the static calculation left set up for the model. factors are by
// load case - 1; those beyond NLC count for nothing. The host only serves view commands: a lost
// pivot is a verdict here, not a message.
SecondOrderResults RunSecondOrder(const frame::FrameModel& model, storage::MatrixStore& store,
                                  const CalculationResults& linear, std::span<const double> factors,
                                  CalculationHost& host);

// By the sparse factorization, ordered once for every solution. Throws std::bad_alloc when
// memory runs out.
SecondOrderResults RunSparseSecondOrder(const frame::FrameModel& model, const CalculationResults& linear,
                                        std::span<const double> factors, const SparseOptions& options);

}  // namespace solver
