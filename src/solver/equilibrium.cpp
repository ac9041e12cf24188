/*
 * Measures how well a displacement vector satisfies K u = p for one load case, without the
 * assembled matrix. LargestImbalance multiplies u by the element matrices one at a time, then
 * compares the sums with the loads on the unsupported equations. Both public functions run this
 * same pass: one returns only the relative residual, the other adds the equation and the load
 * case.
 */
#include "solver/equilibrium.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/element_loop.h"
#include "solver/supports.h"

namespace solver {

namespace {

struct Imbalance {
  long double relative = 0;
  int equation = 0;
};

Imbalance LargestImbalance(const frame::FrameModel& model, int loadCase, std::span<const long double> u) {
  const int n = model.Equations(), dof = model.dof();
  if (n < 1) return {};
  // K u, element by element.
  std::vector<long double> ku(static_cast<std::size_t>(n), 0);
  ForEachElement(model, [&](std::span<const int> nodes, const ElementMatrix& m) {
    // Such an element would index outside ku and u.
    if (!NodesValid(nodes, model.nn)) return;
    const ElementEquations t = EquationsOf(dof, nodes);
    for (std::size_t q = 0; q < t.size; ++q)
      for (std::size_t r = 0; r < t.size; ++r)
        ku[static_cast<std::size_t>(t.equation[q] - 1)] += m[q][r] * u[static_cast<std::size_t>(t.equation[r] - 1)];
  });

  // At a supported equation K u - p is the support's reaction, not an error, so these are left out
  // of the residual.
  std::vector<bool> supported(static_cast<std::size_t>(n), false);
  for (int s = 1; s <= model.ns; ++s) {
    const int e = model.support(s).equation;
    if (SupportIsValid(e, n)) supported[static_cast<std::size_t>(e - 1)] = true;
  }
  long double residual = 0, scale = 0;
  int worst = 0;
  for (int i = 1; i <= n; ++i) {
    const long double p = model.load(loadCase, i);
    // Taken before the skip, so a load acting directly on a support still counts in the scale.
    scale = std::max(scale, std::fabs(p));
    if (supported[static_cast<std::size_t>(i - 1)]) continue;
    const long double r = std::fabs(ku[static_cast<std::size_t>(i - 1)] - p);
    // A residual that is not a number is the worst of all.
    if (!(r <= residual)) {
      residual = r;
      worst = i;
      if (std::isnan(r)) break;
    }
  }
  if (scale == 0) return {};
  // Relative to the largest load entry: a residual of 0.002 under a largest load of 10 gives
  // 0.0002. The equation stays 0 when every residual is exactly zero.
  return {residual / scale, worst};
}

}  // namespace

long double EquilibriumResidual(const frame::FrameModel& model, int loadCase, std::span<const long double> u) {
  return LargestImbalance(model, loadCase, u).relative;
}

ResidualCheck CheckEquilibrium(const frame::FrameModel& model, int loadCase, std::span<const long double> u) {
  const Imbalance worst = LargestImbalance(model, loadCase, u);
  return {static_cast<double>(worst.relative), worst.equation, loadCase};
}

}  // namespace solver
