// The step both solver paths end with, driven by a solution given outright: the verdict on the
// residuals, the rounding into the model's tables and what a failure half way leaves.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "frame_builder.h"
#include "solver/solved_system.h"

namespace solver {
namespace {

using testing::FrameBuilder;

class GivenSolution : public SolvedSystem {
 public:
  ResidualCheck Residual(int loadCase) override {
    asked.push_back(loadCase);
    return checks[static_cast<std::size_t>(loadCase - 1)];
  }
  std::span<const long double> Displacements(int loadCase) override {
    return displacements[static_cast<std::size_t>(loadCase - 1)];
  }
  long double Reaction(int support, std::span<const long double> u) override {
    reactionsAsked.push_back(support);
    return u[0];
  }
  void Progress(std::int64_t done, std::int64_t) override {
    if (done == failAt) throw std::runtime_error("stopped");
  }

  std::vector<ResidualCheck> checks;
  std::vector<std::vector<long double>> displacements;
  std::int64_t failAt = -1;
  std::vector<int> asked, reactionsAsked;
};

// A bar from a fixed node, two load cases; support 6 moved outside the equations.
FrameBuilder Cantilever() {
  FrameBuilder b(frame::kSpaceFrame);
  b.Node(0, 0, 0);
  b.Node(100, 0, 0);
  b.Bar(1, 2);
  b.Fix(1);
  b.model().support(6).equation = 99;
  b.model().nlc = 2;
  return b;
}

TEST(SolvedSystemTest, TheVerdictStopsAtTheFirstLoadCaseAboveTheBound) {
  GivenSolution s;
  s.checks = {{1e-9, 3, 1}, {5e-6, 7, 2}, {1e3, 8, 3}};
  const ResidualVerdict refused = JudgeResiduals(3, s);
  ASSERT_TRUE(refused.failed.has_value());
  EXPECT_EQ(refused.failed->loadCase, 2);
  EXPECT_EQ(refused.failed->equation, 7);
  EXPECT_EQ(refused.failed->residual, 5e-6);
  EXPECT_EQ(s.asked, (std::vector<int>{1, 2}));

  s.checks[1].residual = kResidualBound;
  const ResidualVerdict accepted = JudgeResiduals(2, s);
  EXPECT_FALSE(accepted.failed.has_value());
  EXPECT_EQ(accepted.residuals, (std::vector<double>{1e-9, kResidualBound}));
}

TEST(SolvedSystemTest, EveryValueIsRoundedOnceFromWhatThePathComputed) {
  if (std::numeric_limits<long double>::digits <= std::numeric_limits<double>::digits)
    GTEST_SKIP() << "no extended precision";
  // Just above the midpoint between 1 and the next float: to float it rounds up, but through
  // double it lands on the midpoint itself and then rounds to even, down to 1.
  const long double aboveMidpoint = 1.0L + 0x1p-24L + 0x1p-60L;
  FrameBuilder b = Cantilever();
  frame::FrameModel& m = b.model();
  GivenSolution s;
  s.displacements.assign(2, std::vector<long double>(static_cast<std::size_t>(m.Equations()), aboveMidpoint));
  CalculationResults results;
  StoreResults(m, s, {1e-10, 2e-10}, results);

  const float up = 1.0f + 0x1p-23f;
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(m.displacement(c, 12), up);
    EXPECT_EQ(m.loadCase(c).reaction[0], up);
    EXPECT_EQ(m.loadCase(c).reaction[5], 0) << "a support outside the equations";
    const CaseResults& r = results.cases[static_cast<std::size_t>(c - 1)];
    EXPECT_EQ(r.displacement[11], 1.0 + 0x1p-24);
    EXPECT_EQ(r.reaction[5], 0);
    EXPECT_EQ(r.residual, c * 1e-10);
    EXPECT_EQ(r.barForces.size(), 1u);
  }
  EXPECT_EQ(s.reactionsAsked, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
}

TEST(SolvedSystemTest, AFailureHalfWayLeavesTheTablesAsTheyWere) {
  FrameBuilder b = Cantilever();
  frame::FrameModel& m = b.model();
  for (int c = 1; c <= 2; ++c) {
    frame::LoadCase& table = m.loadCase(c);
    std::fill(table.displacement.begin(), table.displacement.end(), 7.0f);
    std::fill(table.reaction.begin(), table.reaction.end(), 7.0f);
  }
  GivenSolution s;
  s.displacements.assign(2, std::vector<long double>(static_cast<std::size_t>(m.Equations()), 1.0L));
  s.failAt = m.ns + m.nb + 2;  // in the second load case's reactions
  CalculationResults results;
  EXPECT_THROW(StoreResults(m, s, {0, 0}, results), std::runtime_error);
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(m.displacement(c, 12), 7.0f);
    EXPECT_EQ(m.loadCase(c).reaction[0], 7.0f);
  }
}

}  // namespace
}  // namespace solver
