/*
 * Finds critical load factors by handing the eigenvalue search an operator that multiplies by the
 * negated geometric stiffness. The search works in mu, which LoadFactor turns into a load factor.
 * CombinedAxialForces can supply the axial forces when the load is a combination.
 */
#include "solver/buckling.h"

#include <algorithm>
#include <memory>

#include "solver/sparse_assembly.h"

namespace solver {
namespace {

// mu = 1 / lambda.
double LoadFactor(double mu) { return 1 / mu; }

}  // namespace

std::vector<double> CombinedAxialForces(const CalculationResults& results, const LoadFactors& factors) {
  std::vector<double> n(results.cases.empty() ? 0 : results.cases.front().barForces.size(), 0);
  // Factors pair with cases by position and a surplus on either side is ignored: factors 1.2 and
  // 0.5 on forces 10 and -4 give 10.
  for (std::size_t c = 0; c < std::min(results.cases.size(), factors.size()); ++c)
    for (std::size_t p = 0; p < n.size(); ++p) n[p] += factors[c] * results.cases[c].barForces[p][0];
  return n;
}

EigenResults BucklingFactors(const frame::FrameModel& model, std::span<const double> axialForce, int count,
                             CalculationHost& host, const EigenSetup& setup) {
  const auto operatorOf = [&model, axialForce](const SparseSystem& s) -> EigenOperator {
    if (std::all_of(axialForce.begin(), axialForce.end(), [](double n) { return n == 0; })) return {};
    // -K_G: compression makes it positive, and its largest mu the lowest factors.
    auto geometric = std::make_shared<const SparseSystem>(AssembleSparseGeometric(model, axialForce));
    const double scale = ScaleAgainstStiffness(s, [&](std::int64_t c) { return geometric->free.Diagonal(c); });
    // The captured shared pointer keeps the matrix alive after operatorOf returns.
    return {[geometric](const double* x, double* y) {
              const SymmetricMatrix& kg = geometric->free;
              // MultiplyAdd adds to y, so y is cleared first.
              std::fill(y, y + kg.size, 0.0);
              kg.MultiplyAdd(x, y);
              std::for_each(y, y + kg.size, [](double& v) { v = -v; });
            },
            scale};
  };
  return LowestModes(model, count, {operatorOf, LoadFactor, EigenOutcome::NoCompression, setup}, host);
}

}  // namespace solver
