#include "solver/equilibrium.h"

#include <gtest/gtest.h>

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
  void Solve() {
    TestStore store(*GetParam());
    RecordingHost host;
    ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  }
  FrameBuilder b;
};

TEST_P(Equilibrium, SolvedDisplacementsBalanceTheLoadsAwayFromTheSupports) {
  Solve();
  EXPECT_LT(EquilibriumResidual(b.model(), 1), 1e-4);
}

TEST_P(Equilibrium, WrongDisplacementsShow) {
  Solve();
  b.model().displacement(1, b.Equation(3, 2)) *= 1.1f;
  EXPECT_GT(EquilibriumResidual(b.model(), 1), 0.05);
}

TEST_P(Equilibrium, IsZeroWithoutLoadsAndForAnEmptyModel) {
  for (int e = 1; e <= b.model().Equations(); ++e) b.model().load(1, e) = 0;
  b.model().displacement(1, 4) = 1;
  EXPECT_EQ(EquilibriumResidual(b.model(), 1), 0);
  FrameBuilder empty(*GetParam());
  EXPECT_EQ(EquilibriumResidual(empty.model(), 1), 0);
}

TEST_P(Equilibrium, SkipsElementsWithNodesOutsideTheModel) {
  Solve();
  b.Bar(2, 9);
  EXPECT_LT(EquilibriumResidual(b.model(), 1), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Frames, Equilibrium, ::testing::Values(&frame::kSpaceFrame, &frame::kPlaneFrame),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace solver
