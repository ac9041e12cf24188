#pragma once
// The summary of a standalone calculation, printed and written for scripts alike.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"

namespace programs {

struct RunFigures {
  std::string_view solver;  // "exact" or "sparse"
  double seconds = 0;       // from the start of reading to the end of writing
  std::int64_t peakBytes = 0;
};

// The load combinations of a run and their results, in the same order.
struct RunCombinations {
  const std::vector<frame::Combination>& combinations;
  const std::vector<solver::CaseResults>& results;
};

// "1.570e+02": the summary's figures.
std::string Scientific(double value);

// Counts, then per load case the largest displacement and the equilibrium residual, then the
// solver, the time and the peak memory.
void PrintSummary(const frame::FrameModel& model, const solver::CalculationResults& results, const RunFigures& figures,
                  std::ostream& out);
// Per combination its terms and its largest displacement.
void PrintCombinationSummary(const frame::FrameModel& model, const RunCombinations& run, std::ostream& out);

}  // namespace programs
