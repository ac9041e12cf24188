#include "solver/sparse_calculation.h"

#include <algorithm>
#include <cmath>

#include "base/code_page.h"
#include "base/message_host.h"
#include "solver/bar_element.h"
#include "solver/model_check.h"
#include "solver/node_ordering.h"
#include "solver/refinement.h"
#include "solver/solution_check.h"
#include "solver/sparse_assembly.h"
#include "solver/sparse_index.h"
#include "solver/sparse_solution_steps.h"
#include "solver/supports.h"
#include "solver/symmetric_matrix.h"

namespace solver {
namespace {

CalculationOutcome NoSolution(int equation, CalculationHost& host) {
  base::Alert(host, " Система не имеет решения"_cp, 1);
  return {CalculationResult::NoSolution, equation};
}

// max |K u - p| over the free equations, summed in extended precision, over max |p| over all
// equations, and the equation where it is largest. rhs holds the loads less the pull of the
// prescribed displacements, so that rhs - A x is p - K u.
ResidualCheck Residual(const frame::FrameModel& model, const SparseSystem& s, const std::vector<double>& rhs,
                       const std::vector<double>& solution, int c) {
  const auto n = At(s.free.size);
  std::vector<double> r(n);
  s.free.Residual(solution.data() + At(c - 1) * n, rhs.data() + At(c - 1) * n, r.data());
  double residual = 0, scale = 0;
  int worst = 0;
  for (int e = 1; e <= s.equations; ++e) scale = std::max(scale, std::fabs(static_cast<double>(model.load(c, e))));
  for (std::size_t f = 0; f < n && !std::isnan(residual); ++f)
    if (!(std::fabs(r[f]) <= residual)) {
      residual = std::fabs(r[f]);
      worst = s.freeEquation[f];
    }
  if (scale == 0) return {0, 0, c};
  return {residual / scale, worst, c};
}

void StoreResults(frame::FrameModel& model, const SparseSystem& s, const std::vector<double>& solution,
                  const std::vector<double>& prescribed, const std::vector<double>& residuals, StageObserver& stages,
                  CalculationResults& results) {
  const BarElement& element = BarElementOf(model.variant());
  results.cases.assign(At(model.nlc), {});
  for (int c = 1; c <= model.nlc; ++c) {
    CaseResults& out = results.cases[At(c - 1)];
    const std::vector<long double> u = Displacements(s, solution, prescribed, c);
    out.displacement.assign(u.begin(), u.end());
    out.reaction = Reactions(model, s, u);
    out.residual = residuals[At(c - 1)];
    out.barForces.resize(At(model.nb));
    for (int p = 1; p <= model.nb; ++p) {
      out.barForces[At(p - 1)] = InDouble(element.forces(model, p, u));
      if (p % 4096 == 0) stages.Advance(static_cast<std::int64_t>(c - 1) * model.nb + p,
                                        static_cast<std::int64_t>(model.nlc) * model.nb);
    }
  }
  // Only now into the model's tables, so that a failure above keeps the earlier results.
  for (int c = 1; c <= model.nlc; ++c) {
    const CaseResults& r = results.cases[At(c - 1)];
    frame::LoadCase& table = model.loadCase(c);
    for (int e = 1; e <= s.equations; ++e) table.displacement[At(e - 1)] = static_cast<float>(r.displacement[At(e - 1)]);
    for (int k = 1; k <= model.ns; ++k) table.reaction[At(k - 1)] = static_cast<float>(r.reaction[At(k - 1)]);
    for (int p = 1; p <= model.nb; ++p) {
      const std::array<double, 6>& f = r.barForces[At(p - 1)];
      table.barResults[At(p - 1)] = BarForceValues{f[0], f[1], f[2], f[3], f[4], f[5]}.Rounded();
    }
  }
}

}  // namespace

int FactorThreadsFor(double operations, int threads) {
  // A thread for each so many operations: below that the threads would wait on each other
  // more than they factor.
  constexpr double kOperationsPerThread = 4e8;
  constexpr int kMostThreads = 8;
  const double wanted = std::ceil(operations / kOperationsPerThread);
  return static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(std::clamp(threads, 1, kMostThreads))));
}

CalculationOutcome RunSparseCalculation(frame::FrameModel& model, CalculationHost& host, const SparseOptions& options,
                                        StageObserver& stages, CalculationResults& results,
                                        FactoredStiffness* keep) {
  if (CheckModel(model, host) > 0) return {CalculationResult::ModelErrors, 0};
  if (CheckElementLengths(model, host) > 0) return {CalculationResult::ZeroLengthBar, 0};
  if (CheckStiffnessValues(model, host) > 0) return {CalculationResult::ModelErrors, 0};
  const int n = model.nn * model.dof();
  for (int k = 1; k <= model.ns; ++k)
    if (!SupportIsValid(model.support(k).equation, n)) ReportInvalidSupport(k, model.support(k).equation, host);
  DefaultMaterials(model);

  stages.Begin(Stage::Assembly);
  FactoredStiffness local;
  FactoredStiffness& kept = keep ? *keep : local;
  kept.factor.reset();
  kept.system = AssembleSparse(model, stages, options.threads);
  const SparseSystem& s = kept.system;
  // A free equation that nothing stiffens.
  for (std::int64_t f = 0; f < s.free.size; ++f)
    if (!(s.free.Diagonal(f) > 0)) return NoSolution(s.freeEquation[At(f)], host);

  const std::vector<double> prescribed = Prescribed(model, s);
  const std::vector<double> rhs = RightHandSides(model, s, prescribed);
  std::vector<double> solution = rhs;
  if (s.free.size > 0) {
    stages.Begin(Stage::Ordering);
    kept.factor = std::make_unique<SparseCholesky>(options.ordering);
    SparseCholesky& factor = *kept.factor;
    // Every seed at once, whatever the load: each is a short partition of the small node graph,
    // in a process of its own that starts no BLAS threads.
    if (options.ordering == Ordering::Nodes)
      factor.Analyze(s.free,
                     OrderByNodes(s.free, NodeGroups(s.freeEquation, model.dof()), kOrderingSeeds).permutation);
    else
      factor.Analyze(s.free);
    const std::int64_t needed = factor.FactorBytes(model.nlc);
    if (needed > options.memoryLimit) {
      CalculationOutcome refused{CalculationResult::TooLittleMemory};
      refused.neededBytes = needed;
      refused.limitBytes = options.memoryLimit;
      return refused;
    }

    stages.Begin(Stage::Factorization);
    const FactorizeResult factored =
        factor.Factorize(kTinyPivot, FactorThreadsFor(factor.Operations(), options.threads));
    if (!factored.factored) return NoSolution(s.freeEquation[At(factored.failedColumn)], host);

    stages.Begin(Stage::Solution);
    factor.Solve(solution, model.nlc);
    Refine(s.free, factor, rhs, solution, model.nlc);
  }

  std::vector<double> residuals;
  for (int c = 1; c <= model.nlc; ++c) {
    const ResidualCheck check = Residual(model, s, rhs, solution, c);
    if (!check.Acceptable()) {
      return RefuseIllConditioned(model.variant(), check, host);
    }
    residuals.push_back(check.residual);
  }

  stages.Begin(Stage::Forces);
  StoreResults(model, s, solution, prescribed, residuals, stages, results);
  return {};
}

}  // namespace solver
