#include "solver/calculation.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "base/message_host.h"
#include "solver/assembly.h"
#include "solver/bar_element.h"
#include "solver/equilibrium.h"
#include "solver/equation_solver.h"
#include "solver/model_check.h"
#include "solver/reactions.h"
#include "solver/solution_check.h"
#include "solver/solution_vectors.h"
#include "solver/supports.h"

namespace solver {
namespace {

CalculationOutcome Refuse(CalculationResult result, text::Cp866View message, CalculationHost& host) {
  base::Alert(host, message);
  return {result, 0, {0, 0}};
}

SolutionVectors Loads(const frame::FrameModel& model, int n) {
  SolutionVectors u(n, model.nlc);
  for (int c = 1; c <= model.nlc; ++c)
    for (int i = 1; i <= n; ++i) u.at(i, c) = model.load(c, i);
  return u;
}

void StoreResults(frame::FrameModel& model, storage::MatrixStore& store, int n, const SolutionVectors& u,
                  const std::vector<double>& residuals, CalculationHost& host, CalculationResults* results) {
  for (int c = 1; c <= model.nlc; ++c)
    for (int i = 1; i <= n; ++i) model.displacement(c, i) = static_cast<float>(u.at(i, c));
  if (results) {
    results->cases.assign(static_cast<std::size_t>(model.nlc), {});
    for (int c = 1; c <= model.nlc; ++c) {
      const std::span<const long double> column = u.Column(c);
      results->cases[static_cast<std::size_t>(c - 1)].displacement.assign(column.begin(), column.end());
      results->cases[static_cast<std::size_t>(c - 1)].barForces.resize(static_cast<std::size_t>(model.nb));
    }
  }
  ComputeReactions(store, model, n, u, host, results);
  const BarElement& element = BarElementOf(model.variant());
  for (int p = 1; p <= model.nb; ++p) {
    host.PollCommandKey();
    for (int c = 1; c <= model.nlc; ++c) {
      const BarForceValues forces = element.forces(model, p, u.Column(c));
      model.loadCase(c).barResults[static_cast<std::size_t>(p - 1)] = forces.Rounded();
      if (results)
        results->cases[static_cast<std::size_t>(c - 1)].barForces[static_cast<std::size_t>(p - 1)] = InDouble(forces);
    }
  }
  if (results)
    for (int c = 1; c <= model.nlc; ++c)
      results->cases[static_cast<std::size_t>(c - 1)].residual = residuals[static_cast<std::size_t>(c - 1)];
}

}  // namespace

CalculationOutcome RefuseIllConditioned(const frame::Variant& variant, const ResidualCheck& check,
                                        CalculationHost& host) {
  ReportIllConditioned(variant, check, host);
  CalculationOutcome refused{CalculationResult::IllConditioned, check.equation, {0, 0}};
  refused.residual = check.residual;
  refused.failedCase = check.loadCase;
  return refused;
}

void DefaultMaterials(frame::FrameModel& model) {
  for (int p = 1; p <= model.nb; ++p)
    if (model.bar(p).material == 0) model.bar(p).material = 1;
  for (int p = 1; p <= model.np; ++p)
    if (model.panel(p).material == 0) model.panel(p).material = 1;
}

CalculationOutcome RunCalculation(frame::FrameModel& model, storage::MatrixStore& store, CalculationHost& host,
                                  CalculationResults* results) {
  if (model.variant().store.overflowFile) store.AllocateForCalculation();
  if (model.nn > store.NodeCapacity())
    return Refuse(CalculationResult::OverCapacity,
                  "***   Много узлов. Для расчета используйте автономную программу   ***"_cp, host);
  const int n = model.Equations();
  store.SetRowLength(static_cast<std::int16_t>(n));
  if (!store.Fits(n + model.ns))
    return Refuse(CalculationResult::OverCapacity, "***   Не хватает памяти для матрицы жесткости   ***"_cp,
                  host);

  if (CheckModel(model, host) > 0) return {CalculationResult::ModelErrors, 0, {0, 0}};
  if (CheckElementLengths(model, host) > 0) return {CalculationResult::ZeroLengthBar, 0, {0, 0}};
  if (CheckStiffnessValues(model, host) > 0) return {CalculationResult::ModelErrors, 0, {0, 0}};

  DefaultMaterials(model);
  AssembleFrame(store, model, n, host);
  SolutionVectors u = Loads(model, n);
  ApplySupports(store, model, n, u, host);
  const SolveResult solved = SolveEquations(store, n, u, host);
  if (!solved.solved) {
    CalculationOutcome refused{CalculationResult::NoSolution, solved.failedEquation, {0, 0}};
    refused.zeroPivot = solved.zeroPivot;
    return refused;
  }
  std::vector<double> residuals;
  for (int c = 1; c <= model.nlc; ++c) {
    const ResidualCheck check = CheckEquilibrium(model, c, u.Column(c));
    if (!check.Acceptable()) {
      return RefuseIllConditioned(model.variant(), check, host);
    }
    residuals.push_back(check.residual);
  }
  StoreResults(model, store, n, u, residuals, host, results);
  return {CalculationResult::Solved, 0, std::move(u)};
}

}  // namespace solver
