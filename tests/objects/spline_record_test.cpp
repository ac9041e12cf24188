/*
 * Pins down the flat cell layout of a spline record. Curves go through SplineCells and come back
 * through ReadSplineCells unchanged, and damaged cell runs come back without a curve but with an
 * error text. The cells are node count, type and points per span, then the nodes, with a second
 * triple after each node where the type has them, and last the extra value if the type has one.
 */
#include "objects/spline_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "case_name.h"

namespace objects {
namespace {

using Cells = std::vector<float>;

// n = 3 nodes of a cubic spline with their tangents: 6 n + 3 cells.
Cells Cubic(float n = 3, float m = 4) {
  Cells cells = {n, 0, m};
  // Three nodes are written whatever n says, so Cubic(2) claims two nodes but still carries 21
  // cells, which gives the cases below their mismatch.
  for (int i = 0; i < 3; ++i) cells.insert(cells.end(), {float(i), float(i * i), 0, 1, 0, 0});
  return cells;
}

// Takes the cells by value, so the caller's run stays intact. The index counts from 0 while
// messages count parameters from 1: cell 4 is reported as parameter 5.
Cells With(Cells cells, std::size_t at, float value) {
  cells[at] = value;
  return cells;
}

TEST(SplineRecord, CellsReadBackAsTheSameCurve) {
  const std::vector<SplineCurve> curves = {
      {CurveType::kCubic, 4, {{0, 0, 0}, {1, 2, 3}}, {{1, 0, 0}, {0, 1, 0}}, 0},
      {CurveType::kBezier, 7, {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}, {}, 0},
      {CurveType::kDiscriminant, 5, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {}, 0.3f},
      {CurveType::kOpenChain, 3, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {{0.5f, 0.5f, 0}, {0.4f, 0.3f, 0}, {}}, -1.5f},
      {CurveType::kClosedChain, 2, {{0, 0, 0}, {1, 1, 0}}, {{0.5f, 0.5f, 0}, {0.4f, 0.3f, 0}}, 2},
      {CurveType::kBlended, 0, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
  };
  // Three header cells plus three per node, three more per node for types with second triples, and
  // one for the extra value. The open chain of three nodes has 3 + 9 + 9 + 1 = 22.
  const std::vector<std::size_t> counts = {15, 12, 13, 22, 16, 9};
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const SplineCurve& c = curves[k];
    const Cells cells = SplineCells(c);
    ASSERT_EQ(cells.size(), counts[k]) << "type " << k;
    EXPECT_EQ(static_cast<std::size_t>(SplineCellCount(c.type, static_cast<int>(c.nodes.size()))), counts[k]);
    const SplineRead read = ReadSplineCells(cells);
    ASSERT_TRUE(read.curve) << "type " << k << ": " << read.error;
    EXPECT_EQ(read.curve->type, c.type);
    EXPECT_EQ(read.curve->pointsPerSpan, c.pointsPerSpan);
    EXPECT_EQ(read.curve->nodes, c.nodes);
    EXPECT_EQ(read.curve->seconds, c.seconds);
    EXPECT_EQ(read.curve->extra, c.extra);
  }
}

// 2.6 nodes become 3, 3.4 points become 3 and type 0.3 becomes 0. The size check must use the
// rounded count, since 21 cells fit only three nodes.
TEST(SplineRecord, CountsAreRoundedAsStored) {
  const SplineRead read = ReadSplineCells(With(Cubic(2.6f, 3.4f), 1, 0.3f));
  ASSERT_TRUE(read.curve) << read.error;
  EXPECT_EQ(read.curve->nodes.size(), 3u);
  EXPECT_EQ(read.curve->pointsPerSpan, 3);
  EXPECT_EQ(read.curve->type, CurveType::kCubic);
}

// A cubic with -1 points per span is refused below, but a Bezier keeps its -7 here; PlanSamples is
// what raises such a count to two.
TEST(SplineRecord, BezierTakesAnyPointsPerSpan) {
  const Cells cells = {2, 1, -7, 0, 0, 0, 1, 1, 1};
  const SplineRead read = ReadSplineCells(cells);
  ASSERT_TRUE(read.curve) << read.error;
  EXPECT_EQ(read.curve->pointsPerSpan, -7);
}

struct MalformedCase {
  const char* what;
  Cells cells;
  const char* expected;  // a piece of the message
};

class MalformedSplineTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSplineTest, IsRefusedWithWhatWasExpected) {
  const SplineRead read = ReadSplineCells(GetParam().cells);
  EXPECT_FALSE(read.curve);
  EXPECT_NE(read.error.find(GetParam().expected), std::string::npos) << read.error;
}

const float kInf = std::numeric_limits<float>::infinity();
const float kNan = std::numeric_limits<float>::quiet_NaN();

// The last two counts fail on different limits: 1e9 exceeds the range of the cell itself, while
// 20000 is within it but would give (20000 + 1) x 2 + 1 = 40003 points, over the 32766 allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSplineTest,
    ::testing::Values(
        MalformedCase{"no cells", {}, "R не меньше 3"},
        MalformedCase{"two cells", {2, 0}, "R не меньше 3"},
        MalformedCase{"an infinite node", With(Cubic(), 4, kInf), "а не inf в параметре 5"},
        MalformedCase{"a node not a number", With(Cubic(), 9, kNan), "конечные числа"},
        MalformedCase{"a count not a number", With(Cubic(), 0, kNan), "конечные числа"},
        MalformedCase{"type 6", With(Cubic(), 1, 6), "вид кривой от 0 до 5"},
        MalformedCase{"type below 0", With(Cubic(), 1, -1), "вид кривой от 0 до 5"},
        MalformedCase{"one node of a cubic", Cubic(1), "n от 2"},
        MalformedCase{"a huge node count", Cubic(1e30f), "n от 2 до 7"},
        MalformedCase{"a negative node count", Cubic(-3), "n от 2"},
        MalformedCase{"two nodes of a discriminant curve", {2, 2, 4, 0, 0, 0, 1, 1, 0, 0.5f}, "n от 3"},
        MalformedCase{"cells of fewer nodes", Cubic(2), "R = 15 для 2 узлов кривой вида 0, а не 21"},
        MalformedCase{"a cubic with the cells of a bezier", {3, 0, 4, 0, 0, 0, 1, 1, 1, 2, 2, 2},
                      "R = 21 для 3 узлов"},
        MalformedCase{"minus one point per span", Cubic(3, -1), "число точек на участке от 0"},
        MalformedCase{"a huge point count", Cubic(3, 1e9f), "до 32767"},
        MalformedCase{"more points than a shape holds", Cubic(3, 20000), "не больше 32766 точек"}),
    testing::CaseName());

}  // namespace
}  // namespace objects
