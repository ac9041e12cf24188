/*
 * Checks the load cases' residuals in turn and, for a solution that passes, works out
 * displacements, reactions and bar forces through the SolvedSystem interface. JudgeResiduals comes
 * first, because StoreResults takes the residuals it collects. Double figures go straight into
 * results, while the single-precision ones wait in RoundedCase until the last case is done.
 */
#include "solver/solved_system.h"

#include <algorithm>
#include <cstddef>

#include "solver/bar_element.h"
#include "solver/sparse_index.h"
#include "solver/supports.h"

namespace solver {
namespace {

// One load case's figures as the model's tables take them.
struct RoundedCase {
  std::vector<float> displacement, reaction;
  std::vector<frame::BarResult> barResults;
};

}  // namespace

ResidualVerdict JudgeResiduals(int loadCases, SolvedSystem& system) {
  ResidualVerdict verdict;
  for (int c = 1; c <= loadCases; ++c) {
    const ResidualCheck check = system.Residual(c);
    // The first unacceptable case ends the check, so residuals then covers only the cases before
    // it; look at failed before using them.
    if (!check.Acceptable()) {
      verdict.failed = check;
      return verdict;
    }
    verdict.residuals.push_back(check.residual);
  }
  return verdict;
}

void StoreResults(frame::FrameModel& model, SolvedSystem& system, const std::vector<double>& residuals,
                  CalculationResults& results) {
  const BarElement& element = BarElementOf(model.variant());
  const int n = model.Equations();
  // One step per support and per bar in each case: 2 cases, 3 supports and 10 bars make 26, with
  // done running from 0 to 25. The cast comes first so that the product is formed in 64 bits.
  const std::int64_t total = static_cast<std::int64_t>(model.nlc) * (model.ns + model.nb);
  std::int64_t done = 0;
  results.cases.assign(At(model.nlc), {});
  std::vector<RoundedCase> rounded(At(model.nlc));
  for (int c = 1; c <= model.nlc; ++c) {
    CaseResults& out = results.cases[At(c - 1)];
    RoundedCase& table = rounded[At(c - 1)];
    // This view holds only until the next Displacements call, so everything needing u is finished
    // within the same pass.
    const std::span<const long double> u = system.Displacements(c);
    out.displacement.assign(u.begin(), u.end());
    table.displacement.assign(u.begin(), u.end());
    out.reaction.assign(At(model.ns), 0);
    table.reaction.assign(At(model.ns), 0);
    for (int s = 1; s <= model.ns; ++s) {
      system.Progress(done++, total);
      // A support outside the equations keeps the zero assigned above. Its step is already
      // counted, so the progress still adds up to total.
      if (!SupportIsValid(model.support(s).equation, n)) continue;
      const long double reaction = system.Reaction(s, u);
      out.reaction[At(s - 1)] = static_cast<double>(reaction);
      table.reaction[At(s - 1)] = static_cast<float>(reaction);
    }
    out.barForces.resize(At(model.nb));
    table.barResults.resize(At(model.nb));
    for (int p = 1; p <= model.nb; ++p) {
      system.Progress(done++, total);
      const BarForceValues forces = element.forces(model, p, u);
      out.barForces[At(p - 1)] = InDouble(forces);
      table.barResults[At(p - 1)] = forces.Rounded();
    }
    out.residual = residuals[At(c - 1)];
  }
  // Only now into the model's tables, so that a failure above keeps the earlier results.
  for (int c = 1; c <= model.nlc; ++c) {
    const RoundedCase& from = rounded[At(c - 1)];
    frame::LoadCase& to = model.loadCase(c);
    // std::copy does not resize, so the load case's tables must already have room for every
    // equation, support and bar.
    std::copy(from.displacement.begin(), from.displacement.end(), to.displacement.begin());
    std::copy(from.reaction.begin(), from.reaction.end(), to.reaction.begin());
    std::copy(from.barResults.begin(), from.barResults.end(), to.barResults.begin());
  }
}

}  // namespace solver
