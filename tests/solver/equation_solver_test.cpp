/*
 * Checks the elimination solver on small full systems: the solution, the progress messages, and
 * the stop at a zero pivot. Load puts the matrix into the store and the right-hand side into the
 * vectors, and SolveEquations then replaces that right-hand side with the solution. The stored
 * matrix is changed too, so a system must be loaded anew before each solve. The recording host
 * keeps the messages, polls and key waits for the tests to compare.
 */
#include "solver/equation_solver.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/code_page.h"
#include "frame_builder.h"
#include "recording_host.h"

namespace solver {
namespace {

using storage::Float48;
using testing::RecordingHost;
using testing::ShownMessage;
using testing::TestStore;

class EquationSolver : public ::testing::Test {
 protected:
  EquationSolver() : store(frame::kSpaceFrame) {}

  // Puts the rows of a into the store and b into one right-hand side.
  SolutionVectors Load(const std::vector<std::vector<long double>>& a, const std::vector<long double>& b) {
    // a must be square and b as long as a. Matrix entries are converted to Float48, while the
    // right-hand side stays in long double.
    const int n = static_cast<int>(a.size());
    store.get().SetRowLength(static_cast<std::int16_t>(n));
    SolutionVectors v(n, 1);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j)
        store.get().Set(
            static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
            Float48::FromLongDouble(a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]));
      v.at(i, 1) = b[static_cast<std::size_t>(i - 1)];
    }
    return v;
  }

  TestStore store;
  RecordingHost host;
};

TEST_F(EquationSolver, SolvesAGeneralSystemWithoutRowExchanges) {
  // Each right-hand side is its row times (3, 2, 3). The pivots are non-zero in the given order:
  // 4, then 6 + 0.75 * 2 = 7.5.
  SolutionVectors v =
      Load({{4, -2, 1}, {3, 6, -4}, {2, 1, 8}}, {12 - 4 + 3, 9 + 12 - 12, 6 + 2 + 24});  // u = 3, 2, 3
  ASSERT_TRUE(SolveEquations(store.get(), 3, v, host).solved);
  EXPECT_NEAR(v.at(1, 1), 3, 1e-10);
  EXPECT_NEAR(v.at(2, 1), 2, 1e-10);
  EXPECT_NEAR(v.at(3, 1), 3, 1e-10);
}

// A nearly dependent pair needs the right-hand side carried beyond single precision.
TEST_F(EquationSolver, CarriesTheRightHandSideInExtendedPrecision) {
  // Elimination leaves 1e-6 on both sides of the second equation. Single precision steps by about
  // 2.4e-7 near 2, which would spoil that small difference.
  SolutionVectors v = Load({{1, 1}, {1, 1 + 1e-6L}}, {2, 2 + 1e-6L});
  ASSERT_TRUE(SolveEquations(store.get(), 2, v, host).solved);
  EXPECT_NEAR(v.at(1, 1), 1, 1e-5);
  EXPECT_NEAR(v.at(2, 1), 1, 1e-5);
}

TEST_F(EquationSolver, SingleEquationShowsNoMessages) {
  SolutionVectors v = Load({{4}}, {2});
  ASSERT_TRUE(SolveEquations(store.get(), 1, v, host).solved);
  EXPECT_NEAR(v.at(1, 1), 0.5, 1e-12);
  EXPECT_TRUE(host.messages.empty());
  // The solver leaves the pivot row divided by its pivot, here 4 / 4.
  EXPECT_EQ(Float48::FromLongDouble(1), store.get().Get(1, 1));
}

TEST_F(EquationSolver, TwelveEquationsStartWithTheFirstForwardMessage) {
  std::vector<std::vector<long double>> a(12, std::vector<long double>(12, 0));
  for (std::size_t i = 0; i < 12; ++i) a[i][i] = 2;
  SolutionVectors v = Load(a, std::vector<long double>(12, 1));
  ASSERT_TRUE(SolveEquations(store.get(), 12, v, host).solved);
  // 22 is 2 * (12 - 1), one message per step of the forward and backward passes; the same count
  // gives none for a single equation.
  ASSERT_EQ(host.messages.size(), 22u);
  EXPECT_EQ(host.messages.front(),
            (ShownMessage{0, std::string(" Прямой ход. Уравнений   12 Уравнение    1"_cp)}));
  EXPECT_EQ(host.messages.back(), (ShownMessage{0, std::string(" Обратный ход. Уравнение    2"_cp)}));
  EXPECT_EQ(host.polls, 22);
  for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(v.at(i, 1), 0.5);
}

// failedEquation counts from 1 and names the row whose pivot is zero.
struct ZeroPivotCase {
  const char* name;
  std::vector<std::vector<long double>> a;
  int failedEquation;
};

class ZeroPivot : public EquationSolver, public ::testing::WithParamInterface<ZeroPivotCase> {};

TEST_P(ZeroPivot, EndsWithNoSolution) {
  const ZeroPivotCase& c = GetParam();
  // The right-hand side is arbitrary, since the matrix alone decides where a pivot vanishes.
  SolutionVectors v = Load(c.a, std::vector<long double>(c.a.size(), 1));
  const SolveResult r = SolveEquations(store.get(), static_cast<int>(c.a.size()), v, host);
  EXPECT_FALSE(r.solved);
  EXPECT_EQ(r.failedEquation, c.failedEquation);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back(), (ShownMessage{1, std::string(" Система не имеет решения"_cp)}));
  EXPECT_EQ(host.keysWaited, 1);
}

// The first two matrices both have determinant -1, so "no solution" here means a zero pivot in the
// given order, not necessarily a singular system. In the last, row 2 is twice row 1, which leaves
// 2 - 2 * 1 = 0.
INSTANTIATE_TEST_SUITE_P(Systems, ZeroPivot,
                         ::testing::Values(
                             // A row exchange would help, but none is made.
                             ZeroPivotCase{"first_pivot", {{0, 1}, {1, 0}}, 1},
                             // Elimination leaves an exact zero in the middle.
                             ZeroPivotCase{"after_elimination", {{1, 2, 0}, {2, 4, 1}, {0, 1, 1}}, 2},
                             ZeroPivotCase{"last_row", {{2, 1}, {4, 2}}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
