#pragma once
// Internal forces of a space-frame bar in its local axes.

#include <span>

#include "frame/model/frame_model.h"
#include "solver/bar_force_values.h"

namespace solver {

// N, Qy, Qz, My, Mz (bending moments at the middle of the bar) and Mk from the displacements u,
// indexed by equation number - 1. A bar without length has no forces.
BarForceValues BarForces(const frame::FrameModel& model, int bar, std::span<const long double> u);

}  // namespace solver
