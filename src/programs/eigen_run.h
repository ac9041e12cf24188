#pragma once
// The eigenvalue analyses of a standalone calculation, after its linear statics: the critical
// load factors and the natural frequencies with their periods, printed and kept for the results
// file.

#include <optional>
#include <ostream>
#include <string>

#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"
#include "solver/eigen_analysis.h"
#include "solver/factored_stiffness.h"
#include "solver/natural_frequencies.h"

namespace programs {

struct EigenRequest {
  int buckling = 0;  // critical load factors wanted; 0 for none
  int modes = 0;     // natural frequencies wanted; 0 for none
  double gravity = solver::kDefaultGravity;
  // The load case or combination buckling and the masses take, and its text for the messages.
  solver::LoadFactors factors{1};
  std::string caseText = "1";

  bool Any() const { return buckling > 0 || modes > 0; }
};

struct EigenReport {
  std::optional<solver::EigenResults> buckling, modes;
};

// Prints each analysis's results or why it has none; false when one of them has none.
// stiffness: the linear calculation's factor when it had one, solved with again.
bool RunEigenAnalyses(const frame::FrameModel& model, const solver::CalculationResults& results,
                      solver::FactoredStiffness& stiffness, const EigenRequest& request, std::ostream& out,
                      EigenReport& report);

}  // namespace programs
