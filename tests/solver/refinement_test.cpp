// Refinement stops as soon as the next correction would not show or not shrink, and only then.

#include "solver/refinement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "grid_frames.h"
#include "solver/sparse_assembly.h"

namespace solver {
namespace {

// A plane cantilever of unit bars along X, fixed at node 1, its tip pushed down and its middle
// pulled along; the longer, the worse conditioned (about 1e12 at 1000 bars).
frame::FrameModel Cantilever(int bars) {
  frame::FrameModel m(frame::kPlaneFrame);
  m.Reserve(bars + 1, bars, 0, 3, 1, 1);
  m.nn = bars + 1;
  m.nb = bars;
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {static_cast<float>(k - 1), 0, 0};
  for (int e = 1; e <= bars; ++e) m.bar(e) = {e, e + 1, 1, 0, 1, 0, 1, 0};
  m.ns = 3;
  for (int s = 1; s <= 3; ++s) m.support(s).equation = s;
  m.modulus(1) = 2e5f;
  m.load(1, frame::EquationNumber(3, m.nn, 2)) = -1;
  m.load(1, frame::EquationNumber(3, m.nn / 2 + 1, 1)) = 3;
  return m;
}

double Largest(const std::vector<double>& v) {
  double m = 0;
  for (const double x : v) m = std::max(m, std::fabs(x));
  return m;
}

struct RefinementCase {
  const char* name;
  std::function<frame::FrameModel()> build;
  int leastSteps, mostSteps;
  // Whether one step more would no longer show: the long cantilevers' corrections stay at
  // the rounding of the residual's sums instead.
  bool converges;
};

class RefinementSteps : public ::testing::TestWithParam<RefinementCase> {};

TEST_P(RefinementSteps, EndWhenTheNextCorrectionWouldNotShowOrNotShrink) {
  const RefinementCase& c = GetParam();
  const frame::FrameModel model = c.build();
  StageObserver stages;
  const SparseSystem s = AssembleSparse(model, stages);
  std::vector<double> b(static_cast<std::size_t>(s.free.size));
  for (std::size_t f = 0; f < b.size(); ++f) b[f] = model.load(1, s.freeEquation[f]);
  SparseCholesky factor(Ordering::Amd);
  factor.Analyze(s.free);
  ASSERT_TRUE(factor.Factorize(1e-14, 1).factored);
  std::vector<double> x = b;
  factor.Solve(x, 1);

  const int steps = Refine(s.free, factor, b, x, 1);
  EXPECT_GE(steps, c.leastSteps);
  EXPECT_LE(steps, c.mostSteps);
  if (!c.converges) return;
  std::vector<double> r(x.size());
  s.free.Residual(x.data(), b.data(), r.data());
  factor.Solve(r, 1);
  EXPECT_LE(Largest(r), kRefinedCorrection * Largest(x));
}

// The grid needs one correction, which a second one would confirm (the space grid's factor,
// summed in the tree's order, may leave a second one to take); the long cantilever takes every
// step it gets.
INSTANTIATE_TEST_SUITE_P(
    Frames, RefinementSteps,
    ::testing::Values(RefinementCase{"space_grid", [] { return testing::SpaceGrid(5, 4, 5); }, 1, 2, true},
                      RefinementCase{"plane_grid", [] { return testing::PlaneGrid(12, 10); }, 1, 1, true},
                      RefinementCase{"cantilever_100", [] { return Cantilever(100); }, 1, 2, false},
                      RefinementCase{"cantilever_1000", [] { return Cantilever(1000); }, kMostRefinementSteps,
                                     kMostRefinementSteps, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
