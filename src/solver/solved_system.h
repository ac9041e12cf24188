#pragma once
// The step both solver paths end with: every load case's residual judged, then the
// displacements, reactions and bar forces worked out and stored into the model. Each path
// supplies what it computes its own way.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"
#include "solver/solution_check.h"

namespace solver {

class SolvedSystem {
 public:
  virtual ~SolvedSystem() = default;
  // max |K u - p| / max |p| of load case c, with the equation where it is largest.
  virtual ResidualCheck Residual(int loadCase) = 0;
  // Every equation's displacement in load case c, by equation number - 1; valid until the next call.
  virtual std::span<const long double> Displacements(int loadCase) = 0;
  // The reaction of support s, whose equation is in 1..n, under the displacements u.
  virtual long double Reaction(int support, std::span<const long double> u) = 0;
  // Before each support's reaction and each bar's forces: done of total such steps.
  virtual void Progress(std::int64_t done, std::int64_t total) = 0;
};

struct ResidualVerdict {
  std::vector<double> residuals;        // by load case - 1, when all are acceptable
  std::optional<ResidualCheck> failed;  // the first load case above kResidualBound
};

ResidualVerdict JudgeResiduals(int loadCases, SolvedSystem& system);

// Fills results with every load case's figures in double precision and then the model's tables,
// each value rounded once from what the path computed; a failure half way leaves the tables as
// they were.
void StoreResults(frame::FrameModel& model, SolvedSystem& system, const std::vector<double>& residuals,
                  CalculationResults& results);

}  // namespace solver
