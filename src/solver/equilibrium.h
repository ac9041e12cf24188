#pragma once
// How well displacements satisfy equilibrium, worked out from the element matrices afresh and
// not from the factorised store, so that a nearly singular model that "solved" shows itself.

#include <span>

#include "frame/model/frame_model.h"
#include "solver/solution_check.h"

namespace solver {

// max |K u - p| over the equations no support holds, divided by max |p| over all equations;
// 0 when p is all zero. u is indexed by equation number - 1: the solution as the solver left
// it, before it is rounded into the model's table, so that the figure shows what the solver
// achieved; p is the load case's load table.
long double EquilibriumResidual(const frame::FrameModel& model, int loadCase, std::span<const long double> u);

// The same figure with the equation where the imbalance is largest, for the verdict.
ResidualCheck CheckEquilibrium(const frame::FrameModel& model, int loadCase, std::span<const long double> u);

}  // namespace solver
