/*
 * Runs the static calculation on one matrix store: capacity and model checks, assembly, supports,
 * solution of all load cases together, and a verdict on the residuals before any result is stored.
 * ExactSolution presents the model, store and displacements to the code that judges and stores.
 * The order is fixed, because the solver needs the supported matrix and the reactions need the
 * support rows still in the store.
 */
#include "solver/calculation.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "base/message_host.h"
#include "solver/assembly.h"
#include "solver/equilibrium.h"
#include "solver/equation_solver.h"
#include "solver/model_check.h"
#include "solver/reactions.h"
#include "solver/solution_check.h"
#include "solver/solved_system.h"
#include "solver/solution_vectors.h"
#include "solver/supports.h"

namespace solver {
namespace {

CalculationOutcome Refuse(CalculationResult result, text::Cp866View message, CalculationHost& host) {
  base::Alert(host, message);
  return {result, 0, {0, 0}};
}

SolutionVectors Loads(const frame::FrameModel& model, int n) {
  // A copy, so that solving in place leaves the model's loads as they were.
  SolutionVectors u(n, model.nlc);
  for (int c = 1; c <= model.nlc; ++c)
    for (int i = 1; i <= n; ++i) u.at(i, c) = model.load(c, i);
  return u;
}

// The exact path's solution: residuals from the element matrices afresh, reactions from the
// store's support rows.
class ExactSolution : public SolvedSystem {
 public:
  // Keeps references only, so model, store, u and host must outlive the object.
  ExactSolution(const frame::FrameModel& model, storage::MatrixStore& store, const SolutionVectors& u,
                CalculationHost& host)
      : model_(model), store_(store), u_(u), host_(host) {}

  ResidualCheck Residual(int loadCase) override { return CheckEquilibrium(model_, loadCase, u_.Column(loadCase)); }
  std::span<const long double> Displacements(int loadCase) override { return u_.Column(loadCase); }
  long double Reaction(int support, std::span<const long double> u) override {
    return SupportRowTimes(store_, u_.Equations(), support, u);
  }
  void Progress(std::int64_t, std::int64_t) override { host_.PollCommandKey(); }

 private:
  const frame::FrameModel& model_;
  storage::MatrixStore& store_;
  const SolutionVectors& u_;
  CalculationHost& host_;
};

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
  // Comes before the capacity tests so that they query the store as newly set up.
  if (model.variant().store.overflowFile) store.AllocateForCalculation();
  if (model.nn > store.NodeCapacity())
    return Refuse(CalculationResult::OverCapacity,
                  "***   Много узлов. Для расчета используйте автономную программу   ***"_cp, host);
  const int n = model.Equations();
  store.SetRowLength(static_cast<std::int16_t>(n));
  // Room is asked for the support rows too: 60 equations and 6 supports make 66.
  if (!store.Fits(n + model.ns))
    return Refuse(CalculationResult::OverCapacity, "***   Не хватает памяти для матрицы жесткости   ***"_cp,
                  host);

  if (CheckModel(model, host) > 0) return {CalculationResult::ModelErrors, 0, {0, 0}};
  if (CheckElementLengths(model, host) > 0) return {CalculationResult::ZeroLengthBar, 0, {0, 0}};
  if (CheckStiffnessValues(model, host) > 0) return {CalculationResult::ModelErrors, 0, {0, 0}};

  // Done after the checks, so that a model they refuse does not have its zero materials rewritten
  // here, and before assembly, which uses the materials.
  DefaultMaterials(model);
  AssembleFrame(store, model, n, host);
  // Holds the loads here; the supports and the solver work on it in place, and once solved it
  // holds the displacements.
  SolutionVectors u = Loads(model, n);
  ApplySupports(store, model, n, u, host);
  const SolveResult solved = SolveEquations(store, n, u, host);
  if (!solved.solved) {
    CalculationOutcome refused{CalculationResult::NoSolution, solved.failedEquation, {0, 0}};
    refused.zeroPivot = solved.zeroPivot;
    return refused;
  }
  ExactSolution solution(model, store, u, host);
  const ResidualVerdict verdict = JudgeResiduals(model.nlc, solution);
  // Returning before StoreResults is what keeps the earlier results in the model.
  if (verdict.failed) return RefuseIllConditioned(model.variant(), *verdict.failed, host);
  // StoreResults needs an object to fill even when the caller passed none.
  CalculationResults unkept;
  StoreResults(model, solution, verdict.residuals, results ? *results : unkept);
  // u is moved only now because solution refers to it until StoreResults is done.
  return {CalculationResult::Solved, 0, std::move(u)};
}

}  // namespace solver
