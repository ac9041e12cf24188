/*
 * Checks the points that SampleSpline produces for each curve type, and the count and parameter
 * steps that PlanSamples lays down for them. Expected positions come from independent closed forms
 * where there is one: Hermite weights, de Casteljau's construction, a straight segment, a circle.
 * The chain tests instead compare single arcs with DiscriminantPoint, so they check how arcs are
 * joined and offset rather than the arc formula.
 */
#include "objects/spline_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"
#include "objects/discriminant_curve.h"
#include "objects/spline_tangents.h"

namespace objects {
namespace {

using display::Vec3;
using stack::Triple;
using Triples = std::vector<Triple>;

Vec3 Wide(const Triple& p) { return {p.x, p.y, p.z}; }
double Distance(const Vec3& a, const Vec3& b) { return std::sqrt(Dot(a - b, a - b)); }

void ExpectNear(const Vec3& got, const Vec3& expected, double tolerance, const char* what = "") {
  EXPECT_NEAR(got.x, expected.x, tolerance) << what;
  EXPECT_NEAR(got.y, expected.y, tolerance) << what;
  EXPECT_NEAR(got.z, expected.z, tolerance) << what;
}

// The meaning of the last two arguments depends on the type. Seconds are tangents for a cubic, and
// for a chain the arc's f and the junction's place on the edge; extra is f for a discriminant
// curve and the sideways offset for a chain.
SplineCurve Curve(CurveType type, int m, Triples nodes, Triples seconds = {}, float extra = 0) {
  return {type, static_cast<std::int16_t>(m), std::move(nodes), std::move(seconds), extra};
}

TEST(SplineSampling, CubicSplineMeetsItsNodes) {
  // Triples(3) makes room for one tangent per node, which SplineTangents then fills in place.
  SplineCurve curve = Curve(CurveType::kCubic, 4, {{0, 0, 0}, {2, 1, 0}, {3, 3, 1}}, Triples(3));
  SplineTangents(curve.nodes, false, false, curve.seconds);
  const std::vector<Vec3> points = SampleSpline(curve);
  ASSERT_EQ(points.size(), 11u);  // (4 + 1) x 2 + 1
  ExpectNear(points[0], Wide(curve.nodes[0]), 1e-6);
  ExpectNear(points[5], Wide(curve.nodes[1]), 1e-6);
  ExpectNear(points[10], Wide(curve.nodes[2]), 1e-6);
}

// Each span is the Hermite cubic of its chord: at a quarter of the span the weights are
// 27/32 and 5/32 for the nodes and 9/64, -3/64 of the chord for the tangents.
TEST(SplineSampling, CubicSplineFollowsTheHermiteWeights) {
  // The nodes are 3-4-5 apart, so the chord is 5, and m = 3 puts points[1] at a quarter of the
  // span. The expected point works out to (75/64, 25/64, -30/64).
  const SplineCurve curve =
      Curve(CurveType::kCubic, 3, {{0, 0, 0}, {3, 4, 0}}, {{1, 0, 0}, {0, 1, 2}});
  const std::vector<Vec3> points = SampleSpline(curve);
  ASSERT_EQ(points.size(), 5u);
  ExpectNear(points[1], {27 / 32.0 * 0 + 5 / 32.0 * 3 + 5 * 9 / 64.0, 5 / 32.0 * 4 - 5 * 3 / 64.0, -5 * 6 / 64.0},
             1e-6);
}

TEST(SplineSampling, DiscriminantCurveSampling) {
  // For this type m is the total number of points, not the number between nodes, so 2 leaves just
  // the end nodes. They are compared exactly: the curve must end on its nodes without rounding
  // error.
  const SplineCurve two = Curve(CurveType::kDiscriminant, 2, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {}, 0.7f);
  const std::vector<Vec3> ends = SampleSpline(two);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0], Vec3(0, 0, 0));
  EXPECT_EQ(ends[1], Vec3(2, 0, 0));

  SplineCurve five = two;
  five.pointsPerSpan = 5;
  const std::vector<Vec3> points = SampleSpline(five);
  // Five points step the parameter by 1/4, so points[2] lies at one half, where 0.7 x (1, 1, 0) +
  // 0.3 x (1, 0, 0) = (1, 0.7, 0).
  ASSERT_EQ(points.size(), 5u);
  // The shoulder: f T + (1 - f) M with the chord's midpoint M = (1, 0, 0).
  ExpectNear(points[2], {1, 0.7, 0}, 1e-6);
}

TEST(SplineSampling, BezierOfTwoNodesIsTheirSegment) {
  const std::vector<Vec3> points = SampleSpline(Curve(CurveType::kBezier, 5, {{1, 2, 3}, {5, 6, 11}}));
  ASSERT_EQ(points.size(), 5u);
  for (int i = 0; i < 5; ++i) ExpectNear(points[i], {1.0 + i, 2.0 + i, 3.0 + 2 * i}, 1e-6);
}

// Against de Casteljau's construction in double precision, also beyond twelve nodes.
TEST(SplineSampling, BezierAgreesWithDeCasteljau) {
  // Twenty-five nodes mean degree 24, with binomial coefficients up to 2704156. The tolerance of
  // 1e-9 is finer than float can resolve at these coordinates, so a sampler accumulating in float
  // would fail.
  for (int n : {4, 12, 25}) {
    Triples nodes;
    for (int i = 0; i < n; ++i)
      nodes.push_back({static_cast<float>(i), static_cast<float>(std::sin(i * 1.3)), static_cast<float>(i % 3)});
    const std::vector<Vec3> points = SampleSpline(Curve(CurveType::kBezier, 9, nodes));
    ASSERT_EQ(points.size(), 9u);
    for (int k = 0; k < 9; ++k) {
      const double s = k / 8.0;
      std::vector<Vec3> work;
      for (const Triple& p : nodes) work.push_back(Wide(p));
      // Each pass blends neighbours in place and shortens the run by one: four nodes take 3, 2 and
      // 1 blends, leaving the point in work[0]. Going up in i matters, because work[i + 1] must
      // still hold the previous level when it is read.
      for (std::size_t level = work.size(); level-- > 1;)
        for (std::size_t i = 0; i < level; ++i) work[i] = (1 - s) * work[i] + s * work[i + 1];
      ExpectNear(points[k], work[0], 1e-9, "sample");
    }
  }
}

TEST(SplineSampling, BlendedPolygonSwellsBetweenNodes) {
  const Triples nodes = {{0, 0, 0}, {4, 0, 0}, {4, 4, 2}};
  const std::vector<Vec3> points = SampleSpline(Curve(CurveType::kBlended, 1, nodes));
  ASSERT_EQ(points.size(), 5u);  // (1 + 1) x 2 + 1
  ExpectNear(points[0], Wide(nodes[0]), 1e-6);
  // Halfway along a span both nodes weigh 9/16, which adds up to 1.125 rather than 1. The middle
  // of (0, 0, 0) and (4, 0, 0) therefore comes out at x = 2.25 instead of 2.
  ExpectNear(points[1], 0.5625 * (Wide(nodes[0]) + Wide(nodes[1])), 1e-6);
  ExpectNear(points[2], Wide(nodes[1]), 1e-6);
  ExpectNear(points[3], 0.5625 * (Wide(nodes[1]) + Wide(nodes[2])), 1e-6);
  ExpectNear(points[4], Wide(nodes[2]), 1e-6);
}

// Two arcs meet at the junction on the middle edge; each is the discriminant curve of its
// own triangle.
TEST(SplineSampling, OpenChainJoinsItsArcsOnTheEdges) {
  const Triples nodes = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 3, 0}};
  const Triples seconds = {{0.4f, 0, 0}, {0.6f, 0.25f, 0}, {0.5f, 0, 0}, {}};
  const std::vector<Vec3> points = SampleSpline(Curve(CurveType::kOpenChain, 3, nodes, seconds, 0));
  ASSERT_EQ(points.size(), 9u);  // (3 + 1) x 2 + 1
  // Entry 1 of seconds puts the junction a quarter of the way from node 1 to node 2: y = 0.25 x 2
  // = 0.5. The arc around node 1 takes its f from entry 0, the arc around node 2 from entry 1. The
  // outer ends are the end nodes themselves.
  const Vec3 junction{2, 0.5, 0};
  ExpectNear(points[0], Wide(nodes[0]), 1e-6);
  ExpectNear(points[2], DiscriminantPoint(Wide(nodes[0]), junction, Wide(nodes[1]), 0.4f, 0.5), 1e-6);
  ExpectNear(points[4], junction, 1e-6);
  ExpectNear(points[6], DiscriminantPoint(junction, Wide(nodes[3]), Wide(nodes[2]), 0.6f, 0.5), 1e-6);
  ExpectNear(points[8], Wide(nodes[3]), 1e-6);
}

// The offset moves the nodes' x and y to the left of the path; z stays the nodes'.
TEST(SplineSampling, OpenChainIsOffsetSideways) {
  const Triples nodes = {{0, 0, 1}, {4, 0, 2}, {4, 4, 3}};
  const std::vector<Vec3> points = SampleSpline(Curve(CurveType::kOpenChain, 4, nodes, Triples(3, {0.5f, 0.5f, 0}), 1));
  ASSERT_EQ(points.size(), 6u);
  ExpectNear(points.front(), {0, 1, 1}, 1e-6);
  ExpectNear(points.back(), {3, 4, 3}, 1e-6);
  // The corner (4, 0) moves to (3, 1), where the two shifted edges y = 1 and x = 3 cross. With m =
  // 4 the single arc has steps of 1/5, so points[3] is at 0.6.
  ExpectNear(points[3], DiscriminantPoint({0, 1, 1}, {3, 4, 3}, {3, 1, 2}, 0.5, 0.6), 1e-6);
}

// A square with junctions at the edges' middles and f = sqrt 2 - 1 is the circle inscribed in
// it; offset to the inside by a quarter of the side, the circle of half the radius.
TEST(SplineSampling, ClosedChainOfASquareIsItsInscribedCircle) {
  const Triples nodes = {{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
  // At corner (2, 0) the chord's midpoint is (1.5, 0.5), about 0.707 from both the centre and the
  // corner. The circle needs the shoulder 0.293 beyond that midpoint, and 0.293 / 0.707 is sqrt 2
  // - 1.
  const Triples seconds(4, {std::sqrt(2.0f) - 1, 0.5f, 0});
  for (float offset : {0.0f, 0.5f}) {
    const std::vector<Vec3> points = SampleSpline(Curve(CurveType::kClosedChain, 5, nodes, seconds, offset));
    ASSERT_EQ(points.size(), 25u);  // (5 + 1) x 4 + 1
    for (const Vec3& p : points) EXPECT_NEAR(Distance(p, {1, 1, 5}), 1 - offset, 2e-6) << "offset " << offset;
    ExpectNear(points.front(), {1, offset, 5}, 1e-6);
    ExpectNear(points.back(), points.front(), 1e-6);
    // Six steps make one arc, so point 6 is the junction on the second edge, moved inwards by the
    // offset.
    ExpectNear(points[6], {2 - offset, 1, 5}, 1e-6);
  }
}

// The open chain needs a third node to form an arc. The cubic has nodes enough for a span but no
// tangents, and that also has to give an empty result.
TEST(SplineSampling, TooFewNodesDrawNothing) {
  EXPECT_TRUE(SampleSpline(Curve(CurveType::kOpenChain, 4, {{0, 0, 0}, {1, 0, 0}}, Triples(2))).empty());
  EXPECT_TRUE(SampleSpline(Curve(CurveType::kCubic, 4, {{0, 0, 0}, {1, 0, 0}})).empty());
}

struct PlanCase {
  const char* what;
  CurveType type;
  int nodes, m;
  std::int64_t points;
  double start, step, final;
};

class PlanSamplesTest : public ::testing::TestWithParam<PlanCase> {};

// EXPECT_DOUBLE_EQ allows only a few units in the last place of a double, so steps such as 1/6
// must not be computed in float.
TEST_P(PlanSamplesTest, CountsAndParameters) {
  const PlanCase& c = GetParam();
  const SamplePlan plan = PlanSamples(c.type, c.nodes, c.m);
  EXPECT_EQ(plan.PointCount(), c.points);
  EXPECT_DOUBLE_EQ(static_cast<double>(plan.start), c.start);
  EXPECT_DOUBLE_EQ(static_cast<double>(plan.step), c.step);
  EXPECT_DOUBLE_EQ(static_cast<double>(plan.final), c.final);
}

// Spans and arcs are numbered from 1, so final is 1 plus their number: two spans for three cubic
// nodes, two arcs for four open nodes, four arcs for four closed ones. Their step is 1/(m + 1).
// Bezier and discriminant curves run from 0 to 1 in m - 1 steps, with m raised to at least 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanSamplesTest,
    ::testing::Values(PlanCase{"cubic", CurveType::kCubic, 3, 4, 11, 1, 0.2, 3},
                      PlanCase{"cubic without points between nodes", CurveType::kCubic, 3, 0, 3, 1, 1, 3},
                      PlanCase{"blended", CurveType::kBlended, 5, 1, 9, 1, 0.5, 5},
                      PlanCase{"open chain", CurveType::kOpenChain, 4, 3, 9, 1, 0.25, 3},
                      PlanCase{"closed chain", CurveType::kClosedChain, 4, 5, 25, 1, 1 / 6.0, 5},
                      PlanCase{"bezier", CurveType::kBezier, 7, 10, 10, 0, 1 / 9.0, 1},
                      PlanCase{"bezier raised to two points", CurveType::kBezier, 7, -3, 2, 0, 1, 1},
                      PlanCase{"discriminant", CurveType::kDiscriminant, 3, 5, 5, 0, 0.25, 1}),
    testing::CaseName());

}  // namespace
}  // namespace objects
