#pragma once
// The natural frequencies of a frame with masses lumped at its nodes from a load case or a
// combination: a node's mass is the length of its force vector over g, the same in each
// translational direction; rotations carry none and follow the translations statically.

#include <vector>

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/eigen_analysis.h"

namespace solver {

// g in the model's length unit per second squared, the examples being in centimetres.
inline constexpr double kDefaultGravity = 981;

// The lumped mass of each equation, by equation number - 1.
std::vector<double> LumpedMasses(const frame::FrameModel& model, const LoadFactors& factors, double gravity);

// The count lowest frequencies in Hz with their shapes; fewer when fewer free translations
// carry a mass. The model must hold the nodal forces of the cases the factors name.
EigenResults NaturalFrequencies(const frame::FrameModel& model, const LoadFactors& factors, double gravity, int count,
                                CalculationHost& host, const EigenSetup& setup = {});

}  // namespace solver
