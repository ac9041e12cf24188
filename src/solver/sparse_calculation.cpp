#include "solver/sparse_calculation.h"

#include <algorithm>
#include <cmath>

#include "base/code_page.h"
#include "solver/bar_element.h"
#include "solver/model_check.h"
#include "solver/solution_check.h"
#include "solver/sparse_assembly.h"
#include "solver/supports.h"
#include "solver/symmetric_matrix.h"

namespace solver {
namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

CalculationOutcome NoSolution(int equation, CalculationHost& host) {
  host.ShowMessage(1, " Система не имеет решения"_cp);
  host.WaitForKey();
  return {CalculationResult::NoSolution, equation};
}

// The prescribed displacement of each supported equation in every load case, by row of the
// system: of two supports on one equation the later one wins.
std::vector<double> Prescribed(const frame::FrameModel& model, const SparseSystem& s) {
  const std::size_t rows = s.supportedEquation.size();
  std::vector<double> value(rows * At(model.nlc), 0);
  for (int k = 1; k <= model.ns; ++k) {
    const int e = model.support(k).equation;
    if (!SupportIsValid(e, s.equations)) continue;
    const auto r = At(std::lower_bound(s.supportedEquation.begin(), s.supportedEquation.end(), e) -
                      s.supportedEquation.begin());
    for (int c = 1; c <= model.nlc; ++c)
      value[At(c - 1) * rows + r] = model.loadCase(c).supportDisplacement[At(k - 1)];
  }
  return value;
}

// The loads on the free equations less what the prescribed displacements pull on them.
std::vector<double> RightHandSides(const frame::FrameModel& model, const SparseSystem& s,
                                   const std::vector<double>& prescribed) {
  const auto n = At(s.free.size), rows = s.supportedEquation.size();
  std::vector<double> b(n * At(model.nlc));
  for (int c = 1; c <= model.nlc; ++c) {
    double* column = b.data() + At(c - 1) * n;
    for (std::size_t f = 0; f < n; ++f) column[f] = model.load(c, s.freeEquation[f]);
    for (std::size_t r = 0; r < rows; ++r) {
      const double u = prescribed[At(c - 1) * rows + r];
      if (u == 0) continue;
      for (auto k = At(s.rowStart[r]); k < At(s.rowStart[r + 1]); ++k) {
        const std::int64_t f = s.freeColumn[At(s.rowColumn[k])];
        if (f >= 0) column[At(f)] -= s.rowValue[k] * u;
      }
    }
  }
  return b;
}

// Every equation's displacement of load case c.
std::vector<long double> Displacements(const SparseSystem& s, const std::vector<double>& solution,
                                       const std::vector<double>& prescribed, int c) {
  const auto n = At(s.free.size), rows = s.supportedEquation.size();
  std::vector<long double> u(At(s.equations));
  for (std::size_t f = 0; f < n; ++f) u[At(s.freeEquation[f] - 1)] = solution[At(c - 1) * n + f];
  for (std::size_t r = 0; r < rows; ++r) u[At(s.supportedEquation[r] - 1)] = prescribed[At(c - 1) * rows + r];
  return u;
}

double RowTimes(const SparseSystem& s, std::size_t r, const std::vector<long double>& u) {
  long double sum = 0;
  for (auto k = At(s.rowStart[r]); k < At(s.rowStart[r + 1]); ++k) sum += s.rowValue[k] * u[At(s.rowColumn[k])];
  return static_cast<double>(sum);
}

// Each support's reaction: the assembled row of its equation times the displacements. A second
// support on an equation finds the row already replaced by the unit row, as in the exact
// calculation, and one outside the equations gets 0.
std::vector<double> Reactions(const frame::FrameModel& model, const SparseSystem& s, const std::vector<long double>& u) {
  std::vector<double> reaction(At(model.ns), 0);
  std::vector<bool> taken(s.supportedEquation.size(), false);
  for (int k = 1; k <= model.ns; ++k) {
    const int e = model.support(k).equation;
    if (!SupportIsValid(e, s.equations)) continue;
    const auto r = At(std::lower_bound(s.supportedEquation.begin(), s.supportedEquation.end(), e) -
                      s.supportedEquation.begin());
    reaction[At(k - 1)] = taken[r] ? static_cast<double>(u[At(e - 1)]) : RowTimes(s, r, u);
    taken[r] = true;
  }
  return reaction;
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

// Iterative refinement: the residual summed in extended precision, solved for a correction,
// until the correction no longer shows in double. A long chain of bending members loses digits
// to the factorization's rounding that a few steps win back.
void Refine(const SymmetricMatrix& a, SparseCholesky& factor, const std::vector<double>& b,
            std::vector<double>& x, int columns) {
  constexpr int kMostSteps = 4;
  const auto n = At(a.size);
  std::vector<double> r(x.size());
  for (int step = 0; step < kMostSteps; ++step) {
    for (int c = 0; c < columns; ++c)
      a.Residual(x.data() + At(c) * n, b.data() + At(c) * n, r.data() + At(c) * n);
    factor.Solve(r, columns);
    double largest = 0, correction = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] += r[i];
      largest = std::max(largest, std::fabs(x[i]));
      correction = std::max(correction, std::fabs(r[i]));
    }
    if (!(correction > 1e-15 * largest)) break;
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
                                        StageObserver& stages, CalculationResults& results) {
  if (CheckModel(model, host) > 0) return {CalculationResult::ModelErrors, 0};
  if (CheckElementLengths(model, host) > 0) return {CalculationResult::ZeroLengthBar, 0};
  if (CheckStiffnessValues(model, host) > 0) return {CalculationResult::ModelErrors, 0};
  const int n = model.nn * model.dof();
  for (int k = 1; k <= model.ns; ++k)
    if (!SupportIsValid(model.support(k).equation, n)) ReportInvalidSupport(k, model.support(k).equation, host);
  DefaultMaterials(model);

  stages.Begin(Stage::Assembly);
  const SparseSystem s = AssembleSparse(model, stages);
  // A free equation that nothing stiffens.
  for (std::int64_t f = 0; f < s.free.size; ++f)
    if (!(s.free.Diagonal(f) > 0)) return NoSolution(s.freeEquation[At(f)], host);

  const std::vector<double> prescribed = Prescribed(model, s);
  const std::vector<double> rhs = RightHandSides(model, s, prescribed);
  std::vector<double> solution = rhs;
  if (s.free.size > 0) {
    stages.Begin(Stage::Ordering);
    SparseCholesky factor(options.ordering);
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
