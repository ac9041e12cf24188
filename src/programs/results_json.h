#pragma once
// The results of a standalone calculation for scripts: a JSON file with every displacement,
// reaction and bar force in full double precision, of the load cases and the combinations, the
// envelope over them, and the summary. The layout is described in
// docs/results-json.md.

#include <filesystem>
#include <string>

#include "frame/model/frame_model.h"
#include "programs/eigen_run.h"
#include "programs/run_summary.h"
#include "programs/second_order_run.h"
#include "solver/calculation_results.h"

namespace programs {

// False with a message naming the file when it cannot be written.
bool WriteResultsJson(const std::filesystem::path& file, const std::filesystem::path& model,
                      const frame::FrameModel& m, const solver::CalculationResults& results, const RunFigures& figures,
                      const RunCombinations& combinations, const EigenReport& eigen,
                      const SecondOrderReport* secondOrder, std::string& message);

}  // namespace programs
