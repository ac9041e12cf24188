/*
 * Runs the second-order iteration on the matrix store. Each Solve rebuilds the elastic matrix,
 * adds the geometric stiffness, imposes the supports and solves, with one right-hand side per load
 * case. Reactions then reads the support rows that the latest Solve left in the store, so it must
 * follow a successful one.
 */
#include <cstdint>

#include "solver/assembly.h"
#include "solver/equation_solver.h"
#include "solver/reactions.h"
#include "solver/second_order_paths.h"
#include "solver/supports.h"

namespace solver {
namespace {

// Serves view commands and keeps the elimination's messages to itself.
class QuietHost : public CalculationHost {
 public:
  explicit QuietHost(CalculationHost& host) : host_(host) {}
  void ShowMessage(int, text::Cp866View) override {}
  // No key is awaited, so the repeated trial solutions run through without a pause.
  void WaitForKey() override {}
  void PollCommandKey() override { host_.PollCommandKey(); }
  void WriteLine(std::string_view) override {}

 private:
  CalculationHost& host_;
};

// Every load case solved with the one matrix, then combined: the supports impose each case's
// own prescribed displacements.
class StoreTangent : public TangentSystem {
 public:
  StoreTangent(const frame::FrameModel& model, storage::MatrixStore& store, std::span<const double> factors,
               CalculationHost& host)
      : model_(model), store_(store), factors_(factors), host_(host), n_(model.Equations()) {}

  bool Solve(std::span<const double> axial, double factor, std::vector<long double>& u) override {
    AssembleFrame(store_, model_, n_, host_);
    // Added before the supports are imposed, so that the support rows kept for the reactions
    // include the geometric part.
    AddGeometricStiffness(store_, model_, axial);
    SolutionVectors b(n_, model_.nlc);
    for (int c = 1; c <= model_.nlc; ++c)
      for (int i = 1; i <= n_; ++i) b.at(i, c) = model_.load(c, i);
    ApplySupports(store_, model_, n_, b, host_);
    if (!SolveEquations(store_, n_, b, host_).solved) return false;
    u.assign(static_cast<std::size_t>(n_), 0);
    // The axial forces are the same for all cases, so they share one matrix and their solutions
    // can be superposed: with factor 0.5 and factors_[0] = 1.5, case 1 enters u times 0.75.
    for (std::size_t c = 0; c < factors_.size() && c < static_cast<std::size_t>(model_.nlc); ++c)
      for (int i = 1; i <= n_; ++i)
        u[static_cast<std::size_t>(i - 1)] += factor * factors_[c] * b.at(i, static_cast<int>(c + 1));
    return true;
  }

  std::vector<double> Reactions(const std::vector<long double>& u) override {
    std::vector<double> reaction(static_cast<std::size_t>(model_.ns), 0);
    // A support whose equation is invalid keeps a reaction of 0.
    for (int s = 1; s <= model_.ns; ++s)
      if (SupportIsValid(model_.support(s).equation, n_))
        reaction[static_cast<std::size_t>(s - 1)] = static_cast<double>(SupportRowTimes(store_, n_, s, u));
    return reaction;
  }

 private:
  const frame::FrameModel& model_;
  storage::MatrixStore& store_;
  std::span<const double> factors_;
  QuietHost host_;
  int n_;
};

}  // namespace

SecondOrderResults RunSecondOrder(const frame::FrameModel& model, storage::MatrixStore& store,
                                  const CalculationResults& linear, std::span<const double> factors,
                                  CalculationHost& host) {
  StoreTangent system(model, store, factors, host);
  return IterateSecondOrder(model, Combine(linear, factors), system);
}

}  // namespace solver
