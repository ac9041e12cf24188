#pragma once
// How well stored displacements satisfy equilibrium, worked out from the element matrices
// afresh and not from the factorised store, so that a nearly singular model that "solved"
// shows itself.

#include "frame/frame_model.h"

namespace solver {

// max |K u - p| over the equations no support holds, divided by max |p| over all equations;
// 0 when p is all zero. u and p are the load case's displacement and load tables.
long double EquilibriumResidual(const frame::FrameModel& model, int loadCase);

}  // namespace solver
