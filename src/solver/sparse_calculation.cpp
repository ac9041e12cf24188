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
#include "solver/solved_system.h"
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

// The sparse path's solution: residuals from the sparse residual vector of the free equations,
// reactions from the system's supported rows.
class SparseSolution : public SolvedSystem {
 public:
  SparseSolution(const frame::FrameModel& model, const SparseSystem& s, const std::vector<double>& rhs,
                 const std::vector<double>& solution, const std::vector<double>& prescribed, StageObserver& stages)
      : model_(model), s_(s), rhs_(rhs), solution_(solution), prescribed_(prescribed), stages_(stages),
        reactions_(model, s) {}

  // max |K u - p| over the free equations, summed in extended precision, over max |p| over all
  // equations, and the equation where it is largest. rhs holds the loads less the pull of the
  // prescribed displacements, so that rhs - A x is p - K u.
  ResidualCheck Residual(int c) override {
    const auto n = At(s_.free.size);
    std::vector<double> r(n);
    s_.free.Residual(solution_.data() + At(c - 1) * n, rhs_.data() + At(c - 1) * n, r.data());
    double residual = 0, scale = 0;
    int worst = 0;
    for (int e = 1; e <= s_.equations; ++e)
      scale = std::max(scale, std::fabs(static_cast<double>(model_.load(c, e))));
    for (std::size_t f = 0; f < n && !std::isnan(residual); ++f)
      if (!(std::fabs(r[f]) <= residual)) {
        residual = std::fabs(r[f]);
        worst = s_.freeEquation[f];
      }
    if (scale == 0) return {0, 0, c};
    return {residual / scale, worst, c};
  }

  std::span<const long double> Displacements(int c) override {
    u_ = solver::Displacements(s_, solution_, prescribed_, c);
    return u_;
  }
  long double Reaction(int support, std::span<const long double> u) override { return reactions_.Of(support, u); }
  void Progress(std::int64_t done, std::int64_t total) override {
    if (done % 4096 == 0) stages_.Advance(done, total);
  }

 private:
  const frame::FrameModel& model_;
  const SparseSystem& s_;
  const std::vector<double>& rhs_;
  const std::vector<double>& solution_;
  const std::vector<double>& prescribed_;
  StageObserver& stages_;
  const SupportReactions reactions_;
  std::vector<long double> u_;
};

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

  SparseSolution solved(model, s, rhs, solution, prescribed, stages);
  const ResidualVerdict verdict = JudgeResiduals(model.nlc, solved);
  if (verdict.failed) return RefuseIllConditioned(model.variant(), *verdict.failed, host);

  stages.Begin(Stage::Forces);
  StoreResults(model, solved, verdict.residuals, results);
  return {};
}

}  // namespace solver
