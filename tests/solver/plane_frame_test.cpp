// Plane frames with hinged bar ends.

#include <gtest/gtest.h>

#include <cmath>

#include "base/code_page.h"
#include "frame_builder.h"
#include "recording_host.h"
#include "solver/calculation.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::ShownMessage;
using testing::TestStore;

constexpr float kP = 10;

const frame::BarResult& Result(FrameBuilder& b, int bar) {
  return b.model().loadCase(1).barResults[static_cast<std::size_t>(bar - 1)];
}

// Two bars hinged at both ends meet at node 3 over supports at nodes 1 and 2.
FrameBuilder Truss() {
  FrameBuilder b(frame::kPlaneFrame);
  b.Node(0, 0);
  b.Node(2, 0);
  b.Node(1, 1);
  b.Bar(-1, -3);
  b.Bar(-2, -3);
  for (const int node : {1, 2}) {
    b.Support(node, 1);
    b.Support(node, 2);
    b.Support(node, 3);
  }
  b.Load(3, 2, -kP);
  return b;
}

TEST(PlaneFrame, BarHingedAtBothEndsCarriesOnlyItsAxialForce) {
  FrameBuilder b = Truss();
  b.Support(3, 3);  // node 3 has no rotational stiffness of its own
  TestStore store(frame::kPlaneFrame);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  for (const int bar : {1, 2}) {
    SCOPED_TRACE(bar);
    EXPECT_NEAR(Result(b, bar).n, -kP / std::sqrt(2.0), 1e-4);  // compression
    EXPECT_EQ(Result(b, bar).qy, 0);
    EXPECT_EQ(Result(b, bar).mz, 0);
  }
}

TEST(PlaneFrame, NodeReachedOnlyByHingedEndsHasNoSolution) {
  FrameBuilder b = Truss();
  TestStore store(frame::kPlaneFrame);
  RecordingHost host;
  const CalculationOutcome outcome = RunCalculation(b.model(), store.get(), host);
  EXPECT_EQ(outcome.result, CalculationResult::NoSolution);
  EXPECT_EQ(outcome.failedEquation, b.Equation(3, 3));
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back(), (ShownMessage{1, std::string(" Система не имеет решения"_cp)}));
}

// Fixed at node 1, loaded at node 2 in the middle, propped at node 3 where the bar is hinged:
// the textbook propped cantilever with a central load.
TEST(PlaneFrame, ProppedCantileverHasNoMomentAtItsHingedEnd) {
  const float l = 4;
  FrameBuilder b(frame::kPlaneFrame);
  b.Node(0, 0);
  b.Node(l / 2, 0);
  b.Node(l, 0);
  b.Bar(1, 2);
  b.Bar(2, -3);
  b.Fix(1);
  const int prop = b.Support(3, 2);
  b.Support(3, 3);
  b.Load(2, 2, -kP);
  TestStore store(frame::kPlaneFrame);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);

  const frame::BarResult& near = Result(b, 1);
  const frame::BarResult& far = Result(b, 2);
  const float half = l / 2;
  EXPECT_NEAR(far.mz + far.qy * half / 2, 0, 1e-4);                // at the hinge
  EXPECT_NEAR(far.mz - far.qy * half / 2, 5 * kP * l / 32, 1e-4);  // under the load
  EXPECT_NEAR(near.mz + near.qy * half / 2, 5 * kP * l / 32, 1e-4);
  EXPECT_NEAR(near.mz - near.qy * half / 2, -3 * kP * l / 16, 1e-4);  // at the fixed end
  const auto& reaction = b.model().loadCase(1).reaction;
  EXPECT_NEAR(reaction[static_cast<std::size_t>(prop - 1)], 5 * kP / 16, 1e-4);
  EXPECT_NEAR(reaction[1], 11 * kP / 16, 1e-4);
  EXPECT_NEAR(reaction[2], 3 * kP * l / 16, 1e-4);
  EXPECT_NEAR(reaction[static_cast<std::size_t>(prop)], 0, 1e-4);  // the hinge passes no moment
}

}  // namespace
}  // namespace solver
