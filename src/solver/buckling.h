#pragma once
// The critical load factors of a frame under a load case or a combination: the lowest lambda
// with (K + lambda K_G) x = 0, K_G the bars' geometric stiffness under the axial forces of the
// linear calculation of that load.

#include <span>
#include <vector>

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/calculation_results.h"
#include "solver/eigen_analysis.h"

namespace solver {

// Each bar's axial force under the combination, by bar number - 1, from the load cases' results.
std::vector<double> CombinedAxialForces(const CalculationResults& results, const LoadFactors& factors);

// The count lowest positive load factors with their shapes, axialForce by bar number - 1
// (tension positive). Fewer when fewer modes lose stability under the load.
EigenResults BucklingFactors(const frame::FrameModel& model, std::span<const double> axialForce, int count,
                             CalculationHost& host, const EigenSetup& setup = {});

}  // namespace solver
