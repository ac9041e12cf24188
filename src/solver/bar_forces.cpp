/*
 * Recovers a space bar's forces by turning its end displacements into local axes and multiplying
 * them by the section stiffness. The axes must be those the stiffness was built with, or the
 * forces would not match the displacements.
 */
#include "solver/bar_forces.h"

#include "solver/bar_axes.h"
#include "solver/material.h"

namespace solver {
namespace {

// The translations (first = 0) or rotations (first = 3) of a node projected on the local axes.
std::array<long double, 3> Local(const Axes& lambda, std::span<const long double> u, int node, int first) {
  const auto base = static_cast<std::size_t>(frame::EquationNumber(6, node, 1) - 1 + first);
  std::array<long double, 3> local{};
  for (std::size_t axis = 0; axis < 3; ++axis)
    for (std::size_t i = 0; i < 3; ++i)
      local[axis] += lambda[axis][i] * u[base + i];
  return local;
}

}  // namespace

BarForceValues BarForces(const frame::FrameModel& model, int bar, std::span<const long double> u) {
  BarForceValues r;
  const BarAxesResult axes = BarAxes(model, bar);
  // Returns before l is divided by and before node numbers that may be out of range index u.
  if (axes.length == 0) return r;

  const frame::Bar& b = model.bar(bar);
  const long double e = ModulusOf(model, b.material), l = axes.length;
  const auto [u1, v1, w1] = Local(axes.lambda, u, axes.start, 0);
  const auto [u2, v2, w2] = Local(axes.lambda, u, axes.end, 0);
  const auto [tx1, ty1, tz1] = Local(axes.lambda, u, axes.start, 3);
  const auto [tx2, ty2, tz2] = Local(axes.lambda, u, axes.end, 3);

  r.n = e * b.f / l * (u2 - u1);
  r.mz = e * b.jz / l * (tz2 - tz1);
  // With unrotated ends and v2 - v1 = d this is -12 e Jz d / l^3.
  r.qy = 6 * e * b.jz / (l * l) * (-2 * (v2 - v1) / l + tz2 + tz1);
  // The rotations enter with signs opposite to Mz, since a positive turn about y lowers w along x.
  r.my = e * b.jy / l * (ty1 - ty2);
  r.qz = 6 * e * b.jy / (l * l) * (-2 * (w2 - w1) / l - ty2 - ty1);
  r.mk = e * b.jk / l * (tx2 - tx1) / kShearRatio;
  return r;
}

}  // namespace solver
