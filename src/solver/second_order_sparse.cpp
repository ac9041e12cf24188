/*
 * Supplies the second-order iteration with solutions of the sparse tangent system. The constructor
 * assembles the elastic matrix and analyses its pattern once; each Solve then adds the geometric
 * matrix of the given axial forces, factorizes the sum and combines the load cases into one
 * displacement vector. Reactions reads the sum that the last Solve left behind, so it answers for
 * those axial forces.
 */
#include <algorithm>
#include <cstdint>

#include "solver/refinement.h"
#include "solver/second_order_paths.h"
#include "solver/solution_check.h"
#include "solver/sparse_assembly.h"
#include "solver/sparse_cholesky.h"
#include "solver/sparse_index.h"
#include "solver/sparse_solution_steps.h"

namespace solver {
namespace {

// The elastic system and its sum with the geometric one share their layout, and so every
// factorization shares the ordering of the first.
class SparseTangent : public TangentSystem {
 public:
  SparseTangent(const frame::FrameModel& model, std::span<const double> factors, const SparseOptions& options)
      : model_(model), factors_(factors), factor_(options.ordering) {
    StageObserver quiet;
    elastic_ = AssembleSparse(model, quiet);
    sum_ = elastic_;
    prescribed_ = Prescribed(model, elastic_);
    // Factorize is given no matrix later, so new values reach it only through sum_.free, which has
    // to be rewritten in place with its pattern unchanged.
    factor_.Analyze(sum_.free);
    threads_ = FactorThreadsFor(factor_.Operations(), options.threads);
  }

  bool Solve(std::span<const double> axial, double factor, std::vector<long double>& u) override {
    const SparseSystem geometric = AssembleSparseGeometric(model_, axial);
    std::transform(elastic_.free.value.begin(), elastic_.free.value.end(), geometric.free.value.begin(),
                   sum_.free.value.begin(), std::plus<>());
    std::transform(elastic_.rowValue.begin(), elastic_.rowValue.end(), geometric.rowValue.begin(),
                   sum_.rowValue.begin(), std::plus<>());
    // A matrix with a diagonal entry that is not positive cannot be positive definite, so the
    // factorization is spared. Written as a negation, the test also stops on NaN.
    for (std::int64_t f = 0; f < sum_.free.size; ++f)
      if (!(sum_.free.Diagonal(f) > 0)) return false;
    if (sum_.free.size > 0 && !factor_.Factorize(kTinyPivot, threads_).factored) return false;

    // Taken from the sum rather than the elastic part, so that the prescribed displacements act
    // through the geometric stiffness too.
    const std::vector<double> rhs = RightHandSides(model_, sum_, prescribed_);
    std::vector<double> solution = rhs;
    if (sum_.free.size > 0) {
      factor_.Solve(solution, model_.nlc);
      Refine(sum_.free, factor_, rhs, solution, model_.nlc);
    }
    u.assign(At(sum_.equations), 0);
    // With the axial forces fixed the system is linear and the cases superpose: factor 0.8 with
    // factors 1.2 and 0.5 gives 0.96 of case 1 plus 0.4 of case 2.
    for (std::size_t c = 0; c < factors_.size() && c < static_cast<std::size_t>(model_.nlc); ++c) {
      const std::vector<long double> one = Displacements(sum_, solution, prescribed_, static_cast<int>(c + 1));
      for (std::size_t i = 0; i < u.size(); ++i) u[i] += factor * factors_[c] * one[i];
    }
    return true;
  }

  std::vector<double> Reactions(const std::vector<long double>& u) override {
    return solver::Reactions(model_, sum_, u);
  }

 private:
  const frame::FrameModel& model_;
  std::span<const double> factors_;
  SparseSystem elastic_, sum_;
  std::vector<double> prescribed_;
  SparseCholesky factor_;
  int threads_ = 1;  // the factorization's
};

}  // namespace

SecondOrderResults RunSparseSecondOrder(const frame::FrameModel& model, const CalculationResults& linear,
                                        std::span<const double> factors, const SparseOptions& options) {
  SparseTangent system(model, factors, options);
  return IterateSecondOrder(model, Combine(linear, factors), system);
}

}  // namespace solver
