/*
 * Turns the nodal forces of a load combination into lumped masses and gives LowestModes a diagonal
 * mass operator over the free equations. LowestModes works with mu, which Frequency converts to
 * Hz, so the largest mu belongs to the lowest frequency.
 */
#include "solver/natural_frequencies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "solver/sparse_index.h"

namespace solver {
namespace {

// mu = 1 / omega^2.
double Frequency(double mu) { return 1 / (2 * std::numbers::pi * std::sqrt(mu)); }

}  // namespace

std::vector<double> LumpedMasses(const frame::FrameModel& model, const LoadFactors& factors, double gravity) {
  const std::vector<double> p = CombinedLoads(model, factors);
  const int dof = model.dof(), translations = model.variant().translations;
  std::vector<double> mass(p.size(), 0);
  for (int k = 1; k <= model.nn; ++k) {
    // Forces 3 and 4 at a node give a length of 5, so each of its translations gets the mass 5 /
    // g; rotations keep the initial 0.
    double squares = 0;
    for (int d = 1; d <= translations; ++d) squares += std::pow(p[At(frame::EquationNumber(dof, k, d) - 1)], 2);
    for (int d = 1; d <= translations; ++d) mass[At(frame::EquationNumber(dof, k, d) - 1)] = std::sqrt(squares) / gravity;
  }
  return mass;
}

EigenResults NaturalFrequencies(const frame::FrameModel& model, const LoadFactors& factors, double gravity, int count,
                                CalculationHost& host, const EigenSetup& setup) {
  const std::vector<double> mass = LumpedMasses(model, factors, gravity);
  const auto operatorOf = [&mass](const SparseSystem& s) -> EigenOperator {
    std::vector<double> free(At(s.free.size));
    for (std::size_t f = 0; f < free.size(); ++f) free[f] = mass[At(s.freeEquation[f] - 1)];
    // With no mass on a free equation there is nothing to vibrate, and an empty operator is
    // returned.
    if (std::all_of(free.begin(), free.end(), [](double m) { return m == 0; })) return {};
    const double scale = ScaleAgainstStiffness(s, [&free](std::int64_t c) { return free[At(c)]; });
    // The masses are captured by value because the operator outlives this local vector.
    return {[free](const double* x, double* y) {
              for (std::size_t f = 0; f < free.size(); ++f) y[f] = free[f] * x[f];
            },
            scale};
  };
  return LowestModes(model, count, {operatorOf, Frequency, EigenOutcome::NoMass, setup}, host);
}

}  // namespace solver
