#include "solver/equilibrium.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "frame_builder.h"
#include "recording_host.h"
#include "solver/calculation.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::TestStore;

class Equilibrium : public ::testing::TestWithParam<const frame::Variant*> {
 protected:
  // A portal frame: two columns fixed at their feet and a beam, loaded sideways and down.
  Equilibrium() : b(*GetParam()) {
    b.Node(0, 0, 0);
    b.Node(0, 3, 0);
    b.Node(4, 3, 0);
    b.Node(4, 0, 0);
    b.Bar(1, 2);
    b.Bar(2, 3);
    b.Bar(3, 4);
    b.Fix(1);
    b.Fix(4);
    b.Load(2, 1, 5);
    b.Load(3, 2, -8);
  }
  // The solution as the solver left it, by equation number - 1.
  std::vector<long double> Solve() {
    TestStore store(*GetParam());
    RecordingHost host;
    const CalculationOutcome outcome = RunCalculation(b.model(), store.get(), host);
    EXPECT_EQ(outcome.result, CalculationResult::Solved);
    const std::span<const long double> u = outcome.solution.Column(1);
    return {u.begin(), u.end()};
  }
  // The displacement table as the model holds it, rounded to single precision.
  std::vector<long double> Table() {
    std::vector<long double> u;
    for (int e = 1; e <= b.model().Equations(); ++e) u.push_back(b.model().displacement(1, e));
    return u;
  }
  FrameBuilder b;
};

TEST_P(Equilibrium, SolvedDisplacementsBalanceTheLoadsToWhatTheSolverAchieved) {
  const std::vector<long double> u = Solve();
  EXPECT_LT(EquilibriumResidual(b.model(), 1, u), 1e-9);
  // The rounded table cannot show that much: the figure is the solution's, not the table's.
  EXPECT_GT(EquilibriumResidual(b.model(), 1, Table()), 1e-8);
}

TEST_P(Equilibrium, WrongDisplacementsShow) {
  std::vector<long double> u = Solve();
  u[static_cast<std::size_t>(b.Equation(3, 2) - 1)] *= 1.1L;
  EXPECT_GT(EquilibriumResidual(b.model(), 1, u), 0.05);
}

TEST_P(Equilibrium, IsZeroWithoutLoadsAndForAnEmptyModel) {
  for (int e = 1; e <= b.model().Equations(); ++e) b.model().load(1, e) = 0;
  std::vector<long double> u(static_cast<std::size_t>(b.model().Equations()), 0);
  u[3] = 1;
  EXPECT_EQ(EquilibriumResidual(b.model(), 1, u), 0);
  FrameBuilder empty(*GetParam());
  EXPECT_EQ(EquilibriumResidual(empty.model(), 1, {}), 0);
}

TEST_P(Equilibrium, SkipsElementsWithNodesOutsideTheModel) {
  const std::vector<long double> u = Solve();
  b.Bar(2, 9);
  EXPECT_LT(EquilibriumResidual(b.model(), 1, u), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Frames, Equilibrium, ::testing::Values(&frame::kSpaceFrame, &frame::kPlaneFrame),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace solver
