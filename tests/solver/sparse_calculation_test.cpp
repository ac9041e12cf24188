// The sparse calculation against the exact elimination on the same frames, its refusals of
// mechanisms and loose parts, and of a factor larger than the memory allowed.

#include "solver/sparse_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/code_page.h"
#include "frame_builder.h"
#include "recording_host.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::Section;
using testing::ShownMessage;
using testing::TestStore;

CalculationOutcome Sparse(frame::FrameModel& model, CalculationResults& results, RecordingHost& host,
                          Ordering ordering = Ordering::Metis) {
  StageObserver stages;
  SparseOptions options;
  options.ordering = ordering;
  return RunSparseCalculation(model, host, options, stages, results);
}

double Largest(const std::vector<double>& v) {
  double m = 0;
  for (const double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Node (i, j, k) of a grid of storeys: columns along Y, beams along X and Z, the feet fixed.
// Leaning braces, a panel, moved supports, loads on supported directions, two supports on one
// equation (the later prescribed value wins) and a second load case make every path count.
frame::FrameModel BracedGrid() {
  FrameBuilder b(frame::kSpaceFrame, 2.1e8f);
  const int nx = 3, ny = 3, nz = 2;
  const auto at = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) b.Node(4.0f * i + 0.3f * j, 3.5f * j, 5.0f * k - 0.2f * i);
  Section column{0.02f, 3e-4f, 2e-4f, 4e-4f, 15};
  Section beam{0.01f, 1e-4f, 2e-4f, 1e-4f, 0};
  Section brace{0.004f, 1e-5f, 1e-5f, 2e-5f, 30};
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (j + 1 < ny) b.Bar(at(i, j, k), at(i, j + 1, k), column);
        if (j == 0) continue;
        if (i + 1 < nx) b.Bar(at(i, j, k), at(i + 1, j, k), beam);
        if (k + 1 < nz) b.Bar(at(i, j, k), at(i, j, k + 1), beam);
      }
  b.Bar(at(0, 0, 0), at(1, 1, 1), brace);
  b.Bar(at(2, 1, 0), at(1, 2, 1), brace);
  b.Panel(at(0, 1, 0), at(1, 1, 0), at(1, 2, 0), at(0, 2, 0), 0.1f);
  // Within the table of 30 supports: three feet fixed, three pinned.
  for (int i = 0; i < nx; ++i) {
    b.Fix(at(i, 0, 0));
    for (const int d : {1, 2, 3}) b.Support(at(i, 0, 1), d, i == 2 && d == 2 ? -0.002f : 0);
  }
  b.Support(at(1, 0, 1), 3, 0.001f);
  b.Support(at(0, 0, 0), 4);
  frame::FrameModel& m = b.model();
  m.nlc = 2;
  for (int k = 1; k <= m.nn; ++k)
    for (int d = 1; d <= 6; ++d) {
      const int e = b.Equation(k, d);
      m.load(1, e) = static_cast<float>(std::sin(1.7 * e) * (d <= 3 ? 20 : 3));
      m.load(2, e) = d == 2 ? -10.0f : 0.0f;
    }
  for (int s = 1; s <= m.ns; ++s) m.loadCase(2).supportDisplacement[static_cast<std::size_t>(s - 1)] = 0;
  return m;
}

// A plane frame with hinges, a moved support and a load on it.
frame::FrameModel HingedPortal() {
  FrameBuilder b(frame::kPlaneFrame, 2e5f);
  for (int i = 0; i < 4; ++i) {
    b.Node(3.0f * i, 0);
    b.Node(3.0f * i + 0.5f, 4);
  }
  for (int i = 0; i < 4; ++i) b.Bar(2 * i + 1, 2 * i + 2);
  for (int i = 0; i < 3; ++i) b.Bar(i == 1 ? -(2 * i + 2) : 2 * i + 2, 2 * i + 4);
  b.Bar(1, -4);
  for (int i = 0; i < 4; ++i) {
    b.Support(2 * i + 1, 1);
    b.Support(2 * i + 1, 2, i == 2 ? 0.01f : 0);
  }
  b.Support(1, 3);
  b.Load(2, 1, 7);
  b.Load(6, 2, -12);
  b.Load(3, 2, 5);  // on a supported direction
  return b.model();
}

struct AgreementCase {
  const char* name;
  std::function<frame::FrameModel()> build;
  // Of the largest displacement. The exact elimination rounds every entry to 39 bits: on the
  // braced grid its own equilibrium residual reaches 1.4e-9 against the sparse one's 3e-13.
  double tolerance;
};

class SparseAgainstExact : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(SparseAgainstExact, AgreeToTheirPrecisionInEveryLoadCase) {
  frame::FrameModel exact = GetParam().build(), sparse = exact;
  TestStore store(exact.variant());
  RecordingHost exactHost, sparseHost;
  CalculationResults expected, actual;
  ASSERT_EQ(RunCalculation(exact, store.get(), exactHost, &expected).result, CalculationResult::Solved);
  for (const Ordering ordering : {Ordering::Metis, Ordering::Amd}) {
    SCOPED_TRACE(ordering == Ordering::Metis ? "METIS" : "AMD");
    ASSERT_EQ(Sparse(sparse, actual, sparseHost, ordering).result, CalculationResult::Solved);
    ASSERT_EQ(actual.cases.size(), static_cast<std::size_t>(exact.nlc));
    for (std::size_t c = 0; c < actual.cases.size(); ++c) {
      const CaseResults &x = expected.cases[c], &y = actual.cases[c];
      const double scale = Largest(x.displacement);
      ASSERT_GT(scale, 0);
      for (std::size_t e = 0; e < x.displacement.size(); ++e)
        EXPECT_NEAR(y.displacement[e], x.displacement[e], GetParam().tolerance * scale) << "case " << c + 1 << " equation " << e + 1;
      const double reactions = Largest(x.reaction);
      for (std::size_t s = 0; s < x.reaction.size(); ++s)
        EXPECT_NEAR(y.reaction[s], x.reaction[s], 1e-7 * reactions) << "case " << c + 1 << " support " << s + 1;
      double forces = 0;
      for (const auto& f : x.barForces) forces = std::max(forces, Largest({f.begin(), f.end()}));
      for (std::size_t p = 0; p < x.barForces.size(); ++p)
        for (std::size_t i = 0; i < 6; ++i)
          EXPECT_NEAR(y.barForces[p][i], x.barForces[p][i], 1e-7 * forces) << "case " << c + 1 << " bar " << p + 1;
      EXPECT_LT(y.residual, 1e-12);
      // The tables hold the same figures rounded.
      for (std::size_t e = 0; e < y.displacement.size(); ++e)
        EXPECT_EQ(sparse.loadCase(int(c) + 1).displacement[e], static_cast<float>(y.displacement[e]));
    }
  }
  EXPECT_EQ(sparseHost.messages, std::vector<ShownMessage>{});
}

INSTANTIATE_TEST_SUITE_P(Frames, SparseAgainstExact,
                         ::testing::Values(AgreementCase{"braced_grid", BracedGrid, 2e-9},
                                           AgreementCase{"hinged_portal", HingedPortal, 1e-9}),
                         [](const auto& info) { return std::string(info.param.name); });

// Singular frames: which node and direction the calculation names.
struct SingularCase {
  const char* name;
  std::function<FrameBuilder()> build;
  std::vector<std::pair<int, int>> named;  // (node, direction) pairs that may be named
};

class SparseSingular : public ::testing::TestWithParam<SingularCase> {};

TEST_P(SparseSingular, SaysTheSystemHasNoSolutionAndNamesTheEquation) {
  FrameBuilder b = GetParam().build();
  frame::FrameModel& m = b.model();
  m.displacement(1, 1) = 0.5f;  // an earlier result, which stays
  RecordingHost host;
  CalculationResults results;
  const CalculationOutcome outcome = Sparse(m, results, host);
  ASSERT_EQ(outcome.result, CalculationResult::NoSolution);
  const std::pair<int, int> named{frame::NodeOfEquation(m.dof(), outcome.failedEquation),
                                  frame::DirectionOfEquation(m.dof(), outcome.failedEquation)};
  EXPECT_NE(std::find(GetParam().named.begin(), GetParam().named.end(), named), GetParam().named.end())
      << "node " << named.first << " direction " << named.second;
  EXPECT_EQ(host.messages, (std::vector<ShownMessage>{{1, std::string(" Система не имеет решения"_cp)}}));
  EXPECT_EQ(host.keysWaited, 1);
  EXPECT_EQ(m.displacement(1, 1), 0.5f);
}

// Three nodes along X, node 1 pinned, node 3 on a roller: the bar 2-3 hinged at node 2 lets the
// middle joint drop. Every diagonal entry is positive; only the elimination finds it singular.
FrameBuilder HingedChain() {
  FrameBuilder b(frame::kPlaneFrame);
  for (int i = 0; i < 3; ++i) b.Node(2.0f * i, 0);
  b.Bar(1, 2);
  b.Bar(-2, 3);
  b.Support(1, 1);
  b.Support(1, 2);
  b.Support(3, 2);
  b.Load(2, 2, -1);
  return b;
}

// Two bars along X, node 1 held in everything but the rotation about X: the bars twist freely.
FrameBuilder UnrestrainedTorsion() {
  FrameBuilder b(frame::kSpaceFrame);
  for (int i = 0; i < 3; ++i) b.Node(2.0f * i, 0, 0);
  b.Bar(1, 2);
  b.Bar(2, 3);
  for (const int d : {1, 2, 3, 5, 6}) b.Support(1, d);
  b.Load(3, 2, -1);
  return b;
}

// Node 3 hangs on two bars both hinged at it: its rotation has no stiffness at all.
FrameBuilder HeldOnlyByHingedEnds() {
  FrameBuilder b(frame::kPlaneFrame);
  b.Node(0, 0);
  b.Node(4, 0);
  b.Node(2, 2);
  b.Bar(1, -3);
  b.Bar(2, -3);
  b.Fix(1);
  b.Fix(2);
  b.Load(3, 2, -1);
  return b;
}

// A leaning parallelogram of bars hinged at both ends on two pins: it sways.
FrameBuilder SwayingTruss() {
  FrameBuilder b(frame::kPlaneFrame);
  b.Node(0, 0);
  b.Node(3, 0);
  b.Node(1, 2.5f);
  b.Node(4, 2.5f);
  b.Bar(-1, -3);
  b.Bar(-2, -4);
  b.Bar(-3, -4);
  for (const int node : {1, 2}) {
    b.Support(node, 1);
    b.Support(node, 2);
  }
  for (const int node : {1, 2, 3, 4}) b.Support(node, 3);
  b.Load(3, 1, 1);
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SparseSingular,
    ::testing::Values(SingularCase{"hinged_chain", HingedChain, {{1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 3}}},
                      SingularCase{"unrestrained_torsion", UnrestrainedTorsion, {{1, 4}, {2, 4}, {3, 4}}},
                      SingularCase{"held_only_by_hinged_ends", HeldOnlyByHingedEnds, {{3, 3}}},
                      SingularCase{"swaying_truss", SwayingTruss, {{3, 1}, {3, 2}, {4, 1}, {4, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cantilever of 1000 bars along X: its matrix's condition number is about 1e12, so a plain
// factorization in double keeps only four digits of the tip's deflection; refinement restores
// them.
TEST(SparseCalculation, LongCantileverKeepsItsDigits) {
  const int bars = 1000;
  frame::FrameModel m(frame::kPlaneFrame);
  m.Reserve(bars + 1, bars, 0, 3, 1, 1);
  m.nn = bars + 1;
  m.nb = bars;
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {static_cast<float>(k - 1), 0, 0};
  for (int e = 1; e <= bars; ++e) {
    frame::Bar& b = m.bar(e);
    b.start = e;
    b.end = e + 1;
    b.f = 1;
    b.jz = 1;
  }
  m.ns = 3;
  for (int s = 1; s <= 3; ++s) m.support(s).equation = s;
  m.modulus(1) = 2e5f;
  m.load(1, frame::EquationNumber(3, m.nn, 2)) = -1;
  RecordingHost host;
  CalculationResults results;
  ASSERT_EQ(Sparse(m, results, host).result, CalculationResult::Solved);
  const double tip = -1.0 * bars * bars * bars / (3 * 2e5);  // P L^3 / (3 E J)
  EXPECT_NEAR(results.cases[0].displacement[static_cast<std::size_t>(frame::EquationNumber(3, m.nn, 2) - 1)], tip,
              1e-7 * -tip);
}

TEST(SparseCalculation, RefusesAFactorLargerThanTheMemoryAllowed) {
  frame::FrameModel m = BracedGrid();
  m.displacement(1, 1) = 0.5f;
  RecordingHost host;
  CalculationResults results;
  StageObserver stages;
  SparseOptions options;
  options.memoryLimit = 20000;
  const CalculationOutcome outcome = RunSparseCalculation(m, host, options, stages, results);
  ASSERT_EQ(outcome.result, CalculationResult::TooLittleMemory);
  EXPECT_GT(outcome.neededBytes, options.memoryLimit);
  EXPECT_EQ(outcome.limitBytes, options.memoryLimit);
  EXPECT_EQ(m.displacement(1, 1), 0.5f);

  options.memoryLimit = outcome.neededBytes;
  EXPECT_EQ(RunSparseCalculation(m, host, options, stages, results).result, CalculationResult::Solved);
}

// Every equation held: nothing is left to factor.
TEST(SparseCalculation, FrameHeldInEveryDirectionHasItsPrescribedDisplacements) {
  FrameBuilder b(frame::kPlaneFrame);
  b.Node(0, 0);
  b.Node(2, 0);
  b.Bar(1, 2);
  b.Fix(1);
  b.Support(2, 1, 0.001f);
  b.Support(2, 2);
  b.Support(2, 3);
  RecordingHost host;
  CalculationResults results;
  ASSERT_EQ(Sparse(b.model(), results, host).result, CalculationResult::Solved);
  EXPECT_DOUBLE_EQ(results.cases[0].displacement[3], static_cast<double>(0.001f));
  // The bar's axial stiffness E F / L times the elongation, pulling node 2 back; the element
  // matrix is held in single precision.
  const double pull = 2e5 * double(Section{}.f) / 2 * double(0.001f);
  EXPECT_NEAR(results.cases[0].reaction[3], pull, 1e-6 * pull);
  EXPECT_NEAR(results.cases[0].reaction[0], -pull, 1e-6 * pull);
}

}  // namespace
}  // namespace solver
