// Second-order analysis against the closed forms of the beam-column, on both solver paths, and
// the two paths against each other.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "frame_builder.h"
#include "recording_host.h"
#include "solver/calculation.h"
#include "solver/second_order_paths.h"
#include "solver/sparse_calculation.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::Section;
using testing::TestStore;

enum class Path { Exact, Sparse };

struct Analysis {
  CalculationResults linear;
  SecondOrderResults second;
};

// The static calculation, then the second-order one of the combination, on one path.
Analysis Analyse(frame::FrameModel model, const std::vector<double>& factors, Path path) {
  Analysis a;
  a.second.verdict = SecondOrderVerdict::NoConvergence;  // unless the static calculation solves
  testing::RecordingHost host;
  if (path == Path::Exact) {
    TestStore store(model.variant());
    if (RunCalculation(model, store.get(), host, &a.linear).result == CalculationResult::Solved)
      a.second = RunSecondOrder(model, store.get(), a.linear, factors, host);
  } else {
    StageObserver stages;
    const SparseOptions options;
    if (RunSparseCalculation(model, host, options, stages, a.linear).result == CalculationResult::Solved)
      a.second = RunSparseSecondOrder(model, a.linear, factors, options);
  }
  EXPECT_EQ(host.keysWaited, 0) << (host.messages.empty() ? "" : host.messages.back().text);
  return a;
}

const char* Name(Path path) { return path == Path::Exact ? "exact" : "sparse"; }

constexpr double kE = 2e5, kJ = 1e-5, kHeight = 4;
constexpr int kElements = 8;

// A cantilever column up Y in kElements bars, fixed at its foot: load case 1 pushes its top
// sideways by h and turns it by m, load case 2 presses it down by p. Its foot's moment is the
// third support's (the plane frame) or the sixth's (the space frame, bending about Z with JZ).
frame::FrameModel Cantilever(const frame::Variant& variant, double h, double m, double p) {
  FrameBuilder b(variant, float(kE));
  Section s;
  s.jz = float(kJ);
  for (int i = 0; i <= kElements; ++i) b.Node(0, float(kHeight * i / kElements), 0);
  for (int i = 1; i <= kElements; ++i) b.Bar(i, i + 1, s);
  b.Fix(1);
  const int top = kElements + 1, turn = variant.dofPerNode;
  b.Load(top, 1, float(h));
  b.Load(top, turn, float(m));
  frame::FrameModel& model = b.model();
  model.nlc = 2;
  model.load(2, b.Equation(top, 2)) = float(-p);
  return model;
}

double EulerCantilever() { return std::numbers::pi * std::numbers::pi * kE * kJ / (4 * kHeight * kHeight); }

struct ColumnCase {
  const char* name;
  double ratio;  // P / Pcr
  bool shear;    // a sideways push at the top, else a moment
};

// The foot's moment over the first-order one: tan(kL) / kL under the push, sec(kL) under the
// moment, k = sqrt(P / EI), the exact beam-column of which 1 / (1 - P / Pcr) is the textbook
// approximation.
TEST(SecondOrder, ColumnFootMomentIsAmplifiedAsTheBeamColumn) {
  const ColumnCase cases[] = {
      {"push, P = 0.2 Pcr", 0.2, true}, {"push, P = 0.5 Pcr", 0.5, true}, {"push, P = 0.9 Pcr", 0.9, true},
      {"moment, P = 0.3 Pcr", 0.3, false}, {"moment, P = 0.7 Pcr", 0.7, false},
  };
  for (const frame::Variant* variant : {&frame::kPlaneFrame, &frame::kSpaceFrame})
    for (const Path path : {Path::Exact, Path::Sparse})
      for (const ColumnCase& c : cases) {
        SCOPED_TRACE(std::string(variant->name) + " " + Name(path) + " " + c.name);
        const double h = 0.001, m = 0.002, p = c.ratio * EulerCantilever();
        const frame::FrameModel model = Cantilever(*variant, c.shear ? h : 0, c.shear ? 0 : m, p);
        const Analysis a = Analyse(model, {1, 1}, path);
        ASSERT_EQ(a.second.verdict, SecondOrderVerdict::Converged);
        EXPECT_GT(a.second.iterations, 1);
        const double kl = std::sqrt(p / (kE * kJ)) * kHeight;
        const double firstOrder = c.shear ? h * kHeight : m, amplification = c.shear ? std::tan(kl) / kl : 1 / std::cos(kl);
        const std::size_t foot = variant->dofPerNode == 3 ? 2 : 5;
        EXPECT_NEAR(std::fabs(a.linear.cases[0].reaction[foot]), firstOrder, 1e-6 * firstOrder);  // the loads are floats
        EXPECT_NEAR(std::fabs(a.second.results.reaction[foot]) / firstOrder, amplification, 2e-4 * amplification);
      }
}

// Fixed feet, a beam 10^4 times stiffer than the columns of height h, both tops pressed down by
// P and one pushed sideways: each column sways fixed at both ends, and the sway grows over the
// first-order one by 12 (2 tan(u/2) - u) / u^3, u = h sqrt(P / EI), about 1 / (1 - P / Pcr) with
// Pcr = pi^2 EI / h^2.
TEST(SecondOrder, PortalSwayFactorIsTheFixedEndedColumns) {
  constexpr int kPerColumn = 4;
  const auto portal = [&](double p) {
    FrameBuilder b(frame::kPlaneFrame, float(kE));
    Section column, beam;
    column.jz = float(kJ);
    beam.jz = float(kJ * 1e4);
    beam.f = 1;
    for (const float x : {0.0f, 6.0f})
      for (int i = 0; i <= kPerColumn; ++i) b.Node(x, float(kHeight * i / kPerColumn));
    const int top1 = kPerColumn + 1, top2 = 2 * (kPerColumn + 1);
    for (int i = 1; i <= kPerColumn; ++i) {
      b.Bar(i, i + 1, column);
      b.Bar(top1 + i, top1 + i + 1, column);
    }
    b.Bar(top1, top2, beam);
    b.Fix(1);
    b.Fix(top1 + 1);
    b.Load(top1, 1, 0.001f);
    frame::FrameModel& m = b.model();
    m.nlc = 2;
    m.load(2, b.Equation(top1, 2)) = m.load(2, b.Equation(top2, 2)) = float(-p);
    return std::pair(m, b.Equation(top1, 1) - 1);
  };
  const double pcr = std::numbers::pi * std::numbers::pi * kE * kJ / (kHeight * kHeight);
  for (const Path path : {Path::Exact, Path::Sparse})
    for (const double ratio : {0.25, 0.6, 0.85}) {
      SCOPED_TRACE(std::string(Name(path)) + " P/Pcr " + std::to_string(ratio));
      const auto [model, sway] = portal(ratio * pcr);
      const Analysis a = Analyse(model, {1, 1}, path);
      ASSERT_EQ(a.second.verdict, SecondOrderVerdict::Converged);
      const double u = kHeight * std::sqrt(ratio * pcr / (kE * kJ));
      const double expected = 12 * (2 * std::tan(u / 2) - u) / (u * u * u);
      const double factor = a.second.results.displacement[std::size_t(sway)] / a.linear.cases[0].displacement[std::size_t(sway)];
      EXPECT_NEAR(factor, expected, 1e-3 * expected);
    }
}

// Above its Euler load the column has no second-order state: the stiffness stops being positive
// definite, and the load factor reached is the Euler load over the load.
TEST(SecondOrder, ColumnAboveItsEulerLoadIsUnstableAtTheFactorReached) {
  for (const frame::Variant* variant : {&frame::kPlaneFrame, &frame::kSpaceFrame})
    for (const Path path : {Path::Exact, Path::Sparse}) {
      SCOPED_TRACE(std::string(variant->name) + " " + Name(path));
      // 2.5 times half the Euler load.
      const frame::FrameModel model = Cantilever(*variant, 0.001, 0, 0.5 * EulerCantilever());
      const Analysis a = Analyse(model, {1, 2.5}, path);
      EXPECT_EQ(a.second.verdict, SecondOrderVerdict::LostStiffness);
      EXPECT_TRUE(a.second.results.displacement.empty());
      // Found to a tenth, then to 1/32 of it, from below.
      EXPECT_LE(a.second.loadFactor, 0.8 * 1.0001);
      EXPECT_GE(a.second.loadFactor, 0.8 - 0.1 / 32);
    }
}

// A factor on a load case the model lacks reads nothing beyond its tables.
TEST(SecondOrder, FactorsBeyondTheLoadCasesCountForNothing) {
  const frame::FrameModel model = Cantilever(frame::kPlaneFrame, 0.001, 0, 0.5 * EulerCantilever());
  for (const Path path : {Path::Exact, Path::Sparse}) {
    SCOPED_TRACE(Name(path));
    const Analysis two = Analyse(model, {1, 1}, path), more = Analyse(model, {1, 1, 4}, path);
    ASSERT_EQ(more.second.verdict, SecondOrderVerdict::Converged);
    EXPECT_EQ(more.second.results.displacement, two.second.results.displacement);
  }
}

// A braced space frame under a combination: both paths find the same second-order state.
TEST(SecondOrder, SparseAndExactPathsAgree) {
  FrameBuilder b(frame::kSpaceFrame, 2.1e8f);
  const auto at = [](int i, int j, int k) { return 1 + i + 3 * (j + 3 * k); };
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) b.Node(4.0f * i, 3.5f * j, 5.0f * k + 0.1f * j);
  const Section column{0.004f, 2e-5f, 1.5e-5f, 3e-5f, 10}, beam{0.01f, 1e-4f, 2e-4f, 1e-4f, 0};
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (j < 2) b.Bar(at(i, j, k), at(i, j + 1, k), column);
        if (j == 0) continue;
        if (i < 2) b.Bar(at(i, j, k), at(i + 1, j, k), beam);
        if (k < 1) b.Bar(at(i, j, k), at(i, j, k + 1), beam);
      }
  b.Bar(at(0, 0, 0), at(1, 1, 1), column);
  b.Panel(at(0, 1, 0), at(1, 1, 0), at(1, 2, 0), at(0, 2, 0), 0.05f);
  // Within the table of 30 supports: three feet fixed, three pinned, one of them settled.
  for (int i = 0; i < 3; ++i) {
    b.Fix(at(i, 0, 0));
    for (const int d : {1, 2, 3}) b.Support(at(i, 0, 1), d, i == 2 && d == 2 ? -0.001f : 0);
  }
  frame::FrameModel& model = b.model();
  model.nlc = 2;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) {
      model.load(1, b.Equation(at(i, 2, k), 1)) = 40.0f + 10 * i;
      model.load(2, b.Equation(at(i, 2, k), 2)) = -300.0f;
      model.load(2, b.Equation(at(i, 1, k), 2)) = -200.0f;
    }
  const std::vector<double> factors = {1.5, 1.35};
  const Analysis exact = Analyse(model, factors, Path::Exact), sparse = Analyse(model, factors, Path::Sparse);
  ASSERT_EQ(exact.second.verdict, SecondOrderVerdict::Converged);
  ASSERT_EQ(sparse.second.verdict, SecondOrderVerdict::Converged);
  EXPECT_GT(sparse.second.iterations, 2);
  EXPECT_NEAR(exact.second.iterations, sparse.second.iterations, 1);
  const CaseResults &x = exact.second.results, &y = sparse.second.results;
  const CaseResults linear = Combine(sparse.linear, factors);
  double scale = 0, change = 0;
  for (std::size_t e = 0; e < x.displacement.size(); ++e) {
    scale = std::max(scale, std::fabs(x.displacement[e]));
    change = std::max(change, std::fabs(x.displacement[e] - linear.displacement[e]));
  }
  EXPECT_GT(change, 1e-3 * scale);  // the second-order effect is far above the tolerance
  for (std::size_t e = 0; e < x.displacement.size(); ++e)
    EXPECT_NEAR(y.displacement[e], x.displacement[e], 1e-6 * scale) << e + 1;
  double reactions = 0;
  for (const double r : x.reaction) reactions = std::max(reactions, std::fabs(r));
  for (std::size_t s = 0; s < x.reaction.size(); ++s) EXPECT_NEAR(y.reaction[s], x.reaction[s], 1e-6 * reactions) << s + 1;
  for (std::size_t p = 0; p < x.barForces.size(); ++p)
    EXPECT_NEAR(y.barForces[p][0], x.barForces[p][0], 1e-6 * reactions) << p + 1;
}

// A system that stands up to a load factor and beyond it either loses its stiffness or swings
// between two states for ever.
class StandsUpTo : public TangentSystem {
 public:
  StandsUpTo(double limit, SecondOrderVerdict beyond) : limit_(limit), beyond_(beyond) {}
  bool Solve(std::span<const double>, double factor, std::vector<long double>& u) override {
    if (factor <= limit_) {
      u = {factor};  // the linear solution times the factor: settled at once
      return true;
    }
    swing_ = -swing_;
    u = {swing_};
    return beyond_ != SecondOrderVerdict::LostStiffness;
  }
  std::vector<double> Reactions(const std::vector<long double>&) override { return {}; }

 private:
  double limit_;
  SecondOrderVerdict beyond_;
  long double swing_ = 1;
};

// The load steps find the largest factor that stands from below, to 1/320 of the load.
TEST(SecondOrder, LoadStepsFindTheFactorReachedFromBelow) {
  const frame::FrameModel model(frame::kPlaneFrame);
  CaseResults linear;
  linear.displacement = {1};
  struct Case {
    double limit;
    SecondOrderVerdict beyond;
  };
  for (const Case c : {Case{0.55, SecondOrderVerdict::LostStiffness}, Case{0.37, SecondOrderVerdict::NoConvergence},
                       Case{0.05, SecondOrderVerdict::LostStiffness}, Case{0.999, SecondOrderVerdict::NoConvergence}}) {
    SCOPED_TRACE(c.limit);
    StandsUpTo system(c.limit, c.beyond);
    const SecondOrderResults r = IterateSecondOrder(model, linear, system);
    EXPECT_EQ(r.verdict, c.beyond);
    EXPECT_LE(r.loadFactor, c.limit);
    EXPECT_GT(r.loadFactor, c.limit - 0.1 / 32);
    EXPECT_TRUE(r.results.displacement.empty());
  }
  StandsUpTo stands(1, SecondOrderVerdict::NoConvergence);
  const SecondOrderResults r = IterateSecondOrder(model, linear, stands);
  EXPECT_EQ(r.verdict, SecondOrderVerdict::Converged);
  EXPECT_EQ(r.iterations, 1);
  EXPECT_EQ(r.results.displacement, std::vector<double>{1});
}

}  // namespace
}  // namespace solver
