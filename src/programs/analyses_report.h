#pragma once
// What the further analyses of a standalone calculation add to its printed report: each
// combination's results and picture, the envelope with the set that gives each extreme, the
// critical load factors and natural frequencies with pictures of the first mode shapes, and the
// second-order results.

#include <vector>

#include "frame/model/combination.h"
#include "frame/model/frame_model.h"
#include "programs/calculation_report.h"
#include "programs/eigen_run.h"
#include "programs/second_order_run.h"
#include "solver/calculation_results.h"

namespace programs {

struct RunAnalyses {
  const std::vector<frame::Combination>& combinations;  // the run's, in order
  const std::vector<solver::CaseResults>& combined;     // their results
  const EigenReport& eigen;
  const SecondOrderReport* secondOrder;  // null when not asked for
};

ReportContents AnalysesReport(const frame::FrameModel& model, const solver::CalculationResults& results,
                              const RunAnalyses& analyses);

}  // namespace programs
