/*
 * Solves a frame repeatedly with the axial forces of its latest displacements until those settle.
 * Iterate starts from the scaled linear results and alternates between the TangentSystem's
 * solution and new bar forces. IterateSecondOrder tries the full load first and fills in the
 * results only on convergence; otherwise LoadFactorReached repeats the iteration at smaller
 * factors, each trial starting afresh from the linear results.
 */
#include "solver/second_order.h"

#include <algorithm>
#include <cmath>

#include "solver/bar_element.h"
#include "solver/combination_results.h"

namespace solver {
namespace {

std::vector<double> AxialForces(const frame::FrameModel& model, std::span<const long double> u) {
  const BarElement& element = BarElementOf(model.variant());
  std::vector<double> axial(static_cast<std::size_t>(model.nb));
  for (int p = 1; p <= model.nb; ++p)
    axial[static_cast<std::size_t>(p - 1)] = static_cast<double>(element.forces(model, p, u).n);
  return axial;
}

struct Attempt {
  SecondOrderVerdict verdict = SecondOrderVerdict::NoConvergence;
  int iterations = 0;
  double change = 0;
  std::vector<long double> u;
};

// The iteration under factor times the loads, from the linear solution.
Attempt Iterate(const frame::FrameModel& model, const CaseResults& linear, TangentSystem& system, double factor) {
  Attempt a;
  std::vector<double> axial(linear.barForces.size());
  for (std::size_t p = 0; p < axial.size(); ++p) axial[p] = factor * linear.barForces[p][0];
  std::vector<long double> before(linear.displacement.size());
  for (std::size_t i = 0; i < before.size(); ++i) before[i] = factor * linear.displacement[i];
  for (a.iterations = 1; a.iterations <= kMostSecondOrderIterations; ++a.iterations) {
    if (!system.Solve(axial, factor, a.u)) {
      a.verdict = SecondOrderVerdict::LostStiffness;
      return a;
    }
    long double change = 0, largest = 0;
    for (std::size_t i = 0; i < a.u.size(); ++i) {
      change = std::max(change, std::fabs(a.u[i] - before[i]));
      largest = std::max(largest, std::fabs(a.u[i]));
    }
    // A displacement too large for double ends the attempt with the verdict still NoConvergence.
    if (!std::isfinite(static_cast<double>(largest))) return a;
    a.change = largest > 0 ? static_cast<double>(change / largest) : 0;
    // Equality counts, so an unloaded frame, with change and largest both 0, converges at once.
    if (change <= kSecondOrderTolerance * largest) {
      a.verdict = SecondOrderVerdict::Converged;
      return a;
    }
    axial = AxialForces(model, a.u);
    // A converged attempt returns before this swap, so its a.u still holds the last solution.
    before.swap(a.u);
  }
  // The loop leaves the counter at 51, one more than the solutions made.
  a.iterations = kMostSecondOrderIterations;
  return a;
}

// The largest factor below 1 that converges: steps of a tenth, then halving the step between
// the last that stood and the first that failed.
double LoadFactorReached(const frame::FrameModel& model, const CaseResults& linear, TangentSystem& system) {
  constexpr int kSteps = 10, kHalvings = 5;
  const auto stands = [&](double factor) {
    return Iterate(model, linear, system, factor).verdict == SecondOrderVerdict::Converged;
  };
  // reached stays a factor that converged, or 0, and failed one that did not; 1 qualifies because
  // the full load failed before this call.
  double reached = 0, failed = 1;
  for (int step = 1; step < kSteps; ++step) {
    const double factor = static_cast<double>(step) / kSteps;
    if (!stands(factor)) {
      failed = factor;
      break;
    }
    reached = factor;
  }
  // Five halvings narrow a bracket of 0.1 to 0.1 / 32, about 0.003: between 0.3 and 0.4 the first
  // trial is 0.35, which becomes reached if it converges and failed if not.
  for (int halving = 0; halving < kHalvings; ++halving) {
    const double middle = (reached + failed) / 2;
    (stands(middle) ? reached : failed) = middle;
  }
  return reached;
}

}  // namespace

CaseResults Combine(const CalculationResults& linear, std::span<const double> factors) {
  if (linear.cases.empty()) return {};
  frame::Combination combination;
  // Cases are numbered from 1, so factors[0] goes to case 1; zero factors add no term.
  for (std::size_t c = 0; c < factors.size() && c < linear.cases.size(); ++c)
    if (factors[c] != 0) combination.terms.push_back({factors[c], static_cast<int>(c + 1)});
  return CombinedResults(linear.cases, combination);
}

SecondOrderResults IterateSecondOrder(const frame::FrameModel& model, const CaseResults& linear,
                                      TangentSystem& system) {
  SecondOrderResults r;
  const Attempt full = Iterate(model, linear, system, 1);
  r.verdict = full.verdict;
  if (full.verdict != SecondOrderVerdict::Converged) {
    r.loadFactor = LoadFactorReached(model, linear, system);
    return r;
  }
  r.iterations = full.iterations;
  r.change = full.change;
  r.results.displacement.assign(full.u.begin(), full.u.end());
  // The system must still hold the full-load solution here; the load steps, which solve it anew,
  // run only on the path that returned above.
  r.results.reaction = system.Reactions(full.u);
  const BarElement& element = BarElementOf(model.variant());
  r.results.barForces.resize(static_cast<std::size_t>(model.nb));
  for (int p = 1; p <= model.nb; ++p)
    r.results.barForces[static_cast<std::size_t>(p - 1)] = InDouble(element.forces(model, p, full.u));
  return r;
}

}  // namespace solver
