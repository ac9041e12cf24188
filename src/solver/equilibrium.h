#pragma once
// How well stored displacements satisfy equilibrium, worked out from the element matrices
// afresh and not from the factorised store, so that a nearly singular model that "solved"
// shows itself.

#include "frame/model/frame_model.h"

namespace solver {

// max |K u - p| over the equations no support holds, divided by max |p| over all equations;
// 0 when p is all zero. u and p are the load case's displacement and load tables. Since u is
// held in single precision, a sound model with very stiff and very soft members next to each
// other still shows up to about 1e-3; a nearly singular one shows values near 1 and beyond.
long double EquilibriumResidual(const frame::FrameModel& model, int loadCase);

}  // namespace solver
