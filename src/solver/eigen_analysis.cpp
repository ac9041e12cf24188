/*
 * Finds the lowest modes of a frame for an operator A that the caller supplies through
 * EigenProblem. LowestModes takes a factored stiffness K or checks, assembles and factors its own,
 * asks for A on the free equations, and gets the largest mu from LargestEigenpairs. Each mu
 * becomes a result through the caller's valueOf, and each vector is spread over all equations and
 * scaled by Shape. Each refusal leaves through an alert and an outcome without modes, except
 * failed model checks, which return at once. FactorsOf, CombinedLoads and ScaleAgainstStiffness
 * are helpers for building such operators.
 */
#include "solver/eigen_analysis.h"

#include <algorithm>
#include <cmath>

#include "base/code_page.h"
#include "base/message_host.h"
#include "solver/calculation.h"
#include "solver/calculation_stages.h"
#include "solver/model_check.h"
#include "solver/solution_check.h"
#include "solver/sparse_cholesky.h"
#include "solver/sparse_index.h"

namespace solver {
namespace {

EigenResults Mechanism(const frame::Variant& variant, int equation, CalculationHost& host) {
  base::Alert(host,
              text::Cp866View(std::string(" Схема изменяема: собственные формы не определены"_cp) +
                              EquationPlace(variant, equation)),
              1);
  return {EigenOutcome::Mechanism, equation, {}, {}};
}

EigenResults Refused(EigenOutcome outcome, text::Cp866View message, CalculationHost& host) {
  base::Alert(host, message, 1);
  return {outcome, 0, {}, {}};
}

// Over every equation, the supported ones at rest, scaled as EigenResults says.
std::vector<double> Shape(const frame::FrameModel& model, const SparseSystem& s, const std::vector<double>& x) {
  std::vector<double> shape(At(s.equations), 0);
  // Solver vectors run over free columns only; freeEquation gives the 1-based equation of each,
  // and supported entries keep the 0 they started with.
  for (std::size_t f = 0; f < x.size(); ++f) shape[At(s.freeEquation[f] - 1)] = x[f];
  const int translations = model.variant().translations;
  double largest = 0, anyLargest = 0;
  for (std::size_t e = 0; e < shape.size(); ++e) {
    const bool translation = frame::DirectionOfEquation(model.dof(), static_cast<int>(e + 1)) <= translations;
    if (translation && std::fabs(shape[e]) > std::fabs(largest)) largest = shape[e];
    if (std::fabs(shape[e]) > std::fabs(anyLargest)) anyLargest = shape[e];
  }
  // The signed value is the divisor, so the largest component becomes +1 whatever its sign:
  // translations -0.5 and 0.25 become 1 and -0.5. Rotations set the scale only when no translation
  // moves.
  const double scale = largest != 0 ? largest : anyLargest;
  if (scale != 0)
    for (double& v : shape) v /= scale;
  return shape;
}

}  // namespace

LoadFactors FactorsOf(const std::vector<frame::CombinationTerm>& terms) {
  LoadFactors factors;
  for (const frame::CombinationTerm& t : terms) {
    // Terms may come in any order and name a case twice, their factors adding up: case 3 with 1.2,
    // then case 1 with 0.9, gives {0.9, 0, 1.2}.
    if (factors.size() < At(t.loadCase)) factors.resize(At(t.loadCase), 0);
    factors[At(t.loadCase - 1)] += t.factor;
  }
  return factors;
}

std::vector<double> CombinedLoads(const frame::FrameModel& model, const LoadFactors& factors) {
  std::vector<double> p(At(model.Equations()), 0);
  // Factors for cases beyond the model's nlc are ignored, and cases without a factor add nothing.
  for (int c = 1; c <= std::min<int>(model.nlc, static_cast<int>(factors.size())); ++c) {
    const double factor = factors[At(c - 1)];
    if (factor == 0) continue;
    for (int e = 1; e <= model.Equations(); ++e) p[At(e - 1)] += factor * model.load(c, e);
  }
  return p;
}

double ScaleAgainstStiffness(const SparseSystem& s, const std::function<double(std::int64_t c)>& a) {
  double scale = 0;
  // Divides by K's diagonal, which must be positive; LowestModes checks this for a stiffness it
  // assembles before calling operatorOf.
  for (std::int64_t c = 0; c < s.free.size; ++c) scale = std::max(scale, std::fabs(a(c)) / s.free.Diagonal(c));
  return scale;
}

EigenResults LowestModes(const frame::FrameModel& model, int count, const EigenProblem& problem,
                         CalculationHost& host) {
  FactoredStiffness own;
  FactoredStiffness* given = problem.setup.stiffness;
  // A stiffness given without its factor is not used: the model is then checked and assembled
  // anew.
  const bool reuse = given && given->factor;
  if (!reuse) {
    if (CheckModel(model, host) > 0 || CheckElementLengths(model, host) > 0 || CheckStiffnessValues(model, host) > 0)
      return {EigenOutcome::ModelErrors, 0, {}, {}};
    StageObserver quiet;
    own.system = AssembleSparse(model, quiet);
    const SparseSystem& s = own.system;
    // A free equation with no positive diagonal has no stiffness of its own, so it is reported
    // before any factorization. The negated test also catches a value that is not a number.
    for (std::int64_t f = 0; f < s.free.size; ++f)
      if (!(s.free.Diagonal(f) > 0)) return Mechanism(model.variant(), s.freeEquation[At(f)], host);
    own.factor = std::make_unique<SparseCholesky>(Ordering::Metis);
    own.factor->Analyze(s.free);
    // Only a model the exact store held comes here without a factor: small enough for one thread.
    const FactorizeResult factored = own.factor->Factorize(kTinyPivot, 1);
    // The failed column counts free equations, so it is mapped back to the model's equation number
    // for the message.
    if (!factored.factored) return Mechanism(model.variant(), s.freeEquation[At(factored.failedColumn)], host);
  }
  const SparseSystem& s = reuse ? given->system : own.system;
  SparseCholesky& factor = reuse ? *given->factor : *own.factor;

  EigenResults results;
  if (const EigenOperator a = problem.operatorOf(s); a.product) {
    const EigenPairs pairs = LargestEigenpairs(s.free, factor, a.product, count, problem.setup.denseLimit);
    if (!pairs.converged)
      return Refused(EigenOutcome::NotConverged, " Собственные значения не найдены: итерации не сошлись"_cp, host);
    for (std::size_t j = 0; j < pairs.values.size(); ++j) {
      // The values come largest first, so the first one at rounding level ends the list: with a
      // scale of 2, a mu of 2e-10 or less stops it.
      if (!(pairs.values[j] > 1e-10 * a.scale)) break;
      results.values.push_back(problem.valueOf(pairs.values[j]));
      results.shapes.push_back(Shape(model, s, pairs.vectors[j]));
    }
  }
  // Reached both when A has no product and when no mu passed the threshold; the caller's outcome
  // selects the message.
  if (results.values.empty()) {
    const bool massless = problem.none == EigenOutcome::NoMass;
    return Refused(problem.none,
                   massless ? " Нет масс: нагрузки нагружения не дают масс в свободных направлениях"_cp
                            : " Нет сжатых стержней: нагрузка не приводит к потере устойчивости"_cp,
                   host);
  }
  return results;
}

}  // namespace solver
