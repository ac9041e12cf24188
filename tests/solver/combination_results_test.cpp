// Load combinations as factored sums of their cases' results, against a hand calculation, and the
// envelope's extremes with the set that gives each.

#include "solver/combination_results.h"

#include <gtest/gtest.h>

#include "frame_builder.h"
#include "recording_host.h"
#include "solver/calculation.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::TestStore;

// A plane cantilever 3 long along X, fixed at node 1: EI = 2e5 * 1e-5 = 2, EA = 2e5 * 0.01 =
// 2000. Case 1 pulls its tip down by 10, case 2 along its axis by 4.
struct TwoCaseCantilever {
  TwoCaseCantilever() : b(frame::kPlaneFrame) {
    b.Node(0, 0);
    b.Node(3, 0);
    b.Bar(1, 2);
    b.Fix(1);
    b.model().nlc = 2;
    b.model().load(1, b.Equation(2, 2)) = -10;
    b.model().load(2, b.Equation(2, 1)) = 4;
  }
  CalculationResults Calculate() {
    TestStore store(frame::kPlaneFrame);
    RecordingHost host;
    CalculationResults results;
    EXPECT_EQ(RunCalculation(b.model(), store.get(), host, &results).result, CalculationResult::Solved);
    return results;
  }
  FrameBuilder b;
};

TEST(CombinationResults, FactoredSumAgreesWithTheHandCalculation) {
  TwoCaseCantilever frame;
  const CalculationResults results = frame.Calculate();
  const frame::Combination c{"ULS", {{1.35, 1}, {1.5, 2}}};
  std::vector<CaseResults> combined;
  std::string error;
  ASSERT_TRUE(CombineAll(results.cases, {c}, combined, error)) << error;
  ASSERT_EQ(combined.size(), 1u);
  const CaseResults& r = combined[0];
  struct Value {
    const char* what;
    double actual, expected;
  } values[] = {
      // u = 1.5 * 4 * 3 / 2000; v = 1.35 * P L^3 / 3EI; the rotation 1.35 * P L^2 / 2EI.
      {"tip u", r.displacement[3], 1.5 * 4 * 3 / 2000.0},
      {"tip v", r.displacement[4], 1.35 * -10 * 27 / 6.0},
      {"tip rotation", r.displacement[5], 1.35 * -10 * 9 / 4.0},
      // The support holds the factored loads: -6 along X, 13.5 up, 1.35 * 10 * 3 anticlockwise.
      {"reaction X", r.reaction[0], -6},
      {"reaction Y", r.reaction[1], 13.5},
      {"reaction moment", r.reaction[2], 40.5},
      // Tension 6; the shear 13.5 across the bar; the moment at its middle 1.35 * 10 * 1.5.
      {"N", r.barForces[0][0], 6},
      {"|Q|", std::abs(r.barForces[0][1]), 13.5},
      {"|M| at the middle", std::abs(r.barForces[0][4]), 20.25},
  };
  for (const Value& v : values) EXPECT_NEAR(v.actual, v.expected, 1e-6 * std::max(1.0, std::abs(v.expected))) << v.what;
}

TEST(CombinationResults, ACaseBeyondTheCalculatedOnesIsNamed) {
  const std::vector<CaseResults> cases(2);
  std::vector<CaseResults> combined(1);
  std::string error;
  EXPECT_FALSE(CombineAll(cases, {{"A", {{1, 1}}}, {"B", {{1, 2}, {2, 3}}}}, combined, error));
  EXPECT_EQ(error, "сочетание B: нет нагружения 3");
  EXPECT_EQ(combined.size(), 1u) << "untouched";
}

CaseResults Set(std::vector<double> displacement, double reaction, double n) {
  CaseResults r;
  r.displacement = std::move(displacement);
  r.reaction = {reaction};
  r.barForces = {{n, 0, 0, 0, 0, 0}};
  return r;
}

TEST(Envelope, EachValueHasItsExtremesAndTheSetThatGivesThem) {
  const std::vector<CaseResults> sets = {Set({1, -2}, 5, -3), Set({4, -2}, -7, 0), Set({-1, 3}, 5, 8)};
  const Envelope e = EnvelopeOf({&sets[0], &sets[1], &sets[2]}, {2});
  struct Expected {
    const char* what;
    Extreme actual, expected;
  } values[] = {
      {"largest u1", e.largest.displacement[0], {4, 2}},
      {"smallest u1", e.smallest.displacement[0], {-1, 3}},
      {"largest u2", e.largest.displacement[1], {3, 3}},
      {"smallest u2: a tie keeps the first", e.smallest.displacement[1], {-2, 1}},
      {"largest reaction: a tie keeps the first", e.largest.reaction[0], {5, 1}},
      {"smallest reaction", e.smallest.reaction[0], {-7, 2}},
      {"largest N", e.largest.barForces[0][0], {8, 3}},
      {"smallest N", e.smallest.barForces[0][0], {-3, 1}},
      {"Qy zero in every set", e.largest.barForces[0][1], {0, 1}},
  };
  for (const Expected& v : values) {
    EXPECT_EQ(v.actual.value, v.expected.value) << v.what;
    EXPECT_EQ(v.actual.source, v.expected.source) << v.what;
  }
}

// A bar 2 long bending one way in set 1 and the other way in set 2: the moment at each end has
// its largest value in another set, which the enveloped middle moment and shear cannot give.
TEST(Envelope, TheMomentsAtEachEndOfABarOnTheirOwn) {
  CaseResults one = Set({0}, 0, 0), two = Set({0}, 0, 0);
  one.barForces[0] = {0, 10, 1, 5, 0, 0};   // Mz -10 at the start, 10 at the end; My 4 and 6
  two.barForces[0] = {0, -10, -3, 5, 0, 0};  // Mz 10, -10; My 8, 2
  const Envelope e = EnvelopeOf({&one, &two}, {2});
  struct Expected {
    std::size_t end;
    Extreme largest, smallest;
  } ends[] = {{0, {10, 2}, {-10, 1}}, {1, {10, 1}, {-10, 2}}, {2, {8, 2}, {4, 1}}, {3, {6, 1}, {2, 2}}};
  for (const Expected& x : ends) {
    EXPECT_EQ(e.largest.endMoments[0][x.end].value, x.largest.value) << x.end;
    EXPECT_EQ(e.largest.endMoments[0][x.end].source, x.largest.source) << x.end;
    EXPECT_EQ(e.smallest.endMoments[0][x.end].value, x.smallest.value) << x.end;
    EXPECT_EQ(e.smallest.endMoments[0][x.end].source, x.smallest.source) << x.end;
  }
  EXPECT_EQ(e.largest.barForces[0][4].value, 0) << "the middle moment";
}

TEST(Envelope, OverTheCasesAndTheCombinationsOfAFrame) {
  TwoCaseCantilever frame;
  const CalculationResults results = frame.Calculate();
  std::vector<CaseResults> combined;
  std::string error;
  ASSERT_TRUE(CombineAll(results.cases, {{"UP", {{-0.5, 1}}}, {"ULS", {{1.35, 1}, {1.5, 2}}}}, combined, error));
  const Envelope e = EnvelopeOf(EnvelopeSets(results.cases, combined), BarLengths(frame.b.model()));
  // Tip v: case 1 -45, case 2 0, UP (set 3) +22.5, ULS (set 4) -60.75.
  EXPECT_EQ(e.largest.displacement[4].source, 3);
  EXPECT_NEAR(e.largest.displacement[4].value, 22.5, 1e-5);
  EXPECT_EQ(e.smallest.displacement[4].source, 4);
  EXPECT_NEAR(e.smallest.displacement[4].value, -60.75, 1e-5);
  // N: 0 in case 1 and UP, 4 in case 2, 6 in ULS.
  EXPECT_EQ(e.largest.barForces[0][0].source, 4);
  EXPECT_NEAR(e.smallest.barForces[0][0].value, 0, 1e-9);
}

}  // namespace
}  // namespace solver
