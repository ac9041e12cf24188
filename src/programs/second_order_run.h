#pragma once
// The second-order analysis of a standalone calculation, after its linear statics and on the
// path they took: its verdict printed and its results kept for the results file.

#include <optional>
#include <ostream>
#include <string>

#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"
#include "solver/second_order.h"
#include "solver/sparse_calculation.h"
#include "storage/matrix_store.h"

namespace programs {

struct SecondOrderReport {
  std::string caseText;  // the load case or combination as given
  solver::SecondOrderResults results;
};

// store is the matrix store the statics were solved in, null when they took the sparse path.
// Prints "Расчет второго порядка (нагружение 1.35*1+1.5*2): ..."; false when the frame lost
// its stability. Throws base::IoError from the store and std::bad_alloc from the sparse path.
bool RunSecondOrderAnalysis(const frame::FrameModel& model, const solver::CalculationResults& linear,
                            storage::MatrixStore* store, const solver::SparseOptions& sparse,
                            const std::vector<double>& factors, std::ostream& out, SecondOrderReport& report);

}  // namespace programs
