#pragma once
// Second-order (P-Delta) analysis of a load case or a combination of load cases: the bars'
// geometric stiffness under their axial forces is added to the elastic stiffness and the
// displacements solved again, with the axial forces of each solution, until they change by less
// than kSecondOrderTolerance of the largest. A frame whose stiffness stops being positive
// definite under the load, or that does not settle, is unstable: the loads are then stepped up
// from zero to find the largest factor on them under which it still stands.

#include <span>
#include <vector>

#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"

namespace solver {

inline constexpr double kSecondOrderTolerance = 1e-6;
inline constexpr int kMostSecondOrderIterations = 50;

enum class SecondOrderVerdict {
  Converged,
  LostStiffness,   // the stiffness with the geometric one is not positive definite
  NoConvergence,   // the displacements did not settle in kMostSecondOrderIterations solutions
};

struct SecondOrderResults {
  SecondOrderVerdict verdict = SecondOrderVerdict::Converged;
  // Converged: the solutions with the geometric stiffness it took.
  int iterations = 0;
  // Otherwise: the largest factor on the loads (and prescribed displacements) found to converge,
  // 0 when even a tenth of them does not.
  double loadFactor = 1;
  // Converged: max |u - u before| / max |u| of the last solution.
  double change = 0;
  // Converged: displacements, reactions and bar forces (N from the stretch, the moments from the
  // curvature of the bar's bending shape); residual stays 0.
  CaseResults results;
};

// One solver path's system for the combination.
class TangentSystem {
 public:
  virtual ~TangentSystem() = default;
  // u, indexed by equation number - 1, solving (K + K_G) u = factor p with K_G the bars'
  // geometric stiffness under axial[bar - 1] and p the combination's loads and prescribed
  // displacements; false when K + K_G is not positive definite.
  virtual bool Solve(std::span<const double> axial, double factor, std::vector<long double>& u) = 0;
  // The reactions of the supports, by support number - 1, for the last solution u.
  virtual std::vector<double> Reactions(const std::vector<long double>& u) = 0;
};

// The linear results of the combination: the load cases' results times factors[case - 1], the
// factors beyond the cases counting for nothing.
CaseResults Combine(const CalculationResults& linear, std::span<const double> factors);

// The iteration, and the load steps when the full load fails, from the combination's linear
// results.
SecondOrderResults IterateSecondOrder(const frame::FrameModel& model, const CaseResults& linear,
                                      TangentSystem& system);

}  // namespace solver
