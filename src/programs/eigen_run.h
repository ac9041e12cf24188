#pragma once
// The eigenvalue analyses of a standalone calculation, after its linear statics: the natural
// frequencies, printed with their periods, and kept for the results file.

#include <optional>
#include <ostream>
#include <string>

#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"
#include "solver/eigen_analysis.h"
#include "solver/natural_frequencies.h"

namespace programs {

struct EigenRequest {
  int modes = 0;  // natural frequencies wanted; 0 for none
  double gravity = solver::kDefaultGravity;
  // The load case or combination the masses come from, and its text for the messages.
  solver::LoadFactors factors{1};
  std::string caseText = "1";

  bool Any() const { return modes > 0; }
};

struct EigenReport {
  std::optional<solver::EigenResults> modes;
};

// Prints each analysis's results or why it has none; false when one of them has none.
bool RunEigenAnalyses(const frame::FrameModel& model, const EigenRequest& request, std::ostream& out,
                      EigenReport& report);

}  // namespace programs
