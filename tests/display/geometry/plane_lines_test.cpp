/*
 * These tests cover the plane geometry used for drawing: the line through two points, the squared
 * distance from a point to a segment, the crossing of a line with a segment, and the text form of
 * a point with its pen code. The crossing counts matter most together, since summed over a closed
 * outline they must come out even, also when the line runs through a vertex. Degenerate input such
 * as equal points or a segment of one point has a defined result in each of the geometric
 * functions.
 */
#include "display/geometry/plane_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "base/io_error.h"
#include "display/geometry/point_line.h"

namespace display {
namespace {

TEST(LineThrough, BothPointsLieOnTheLineWithUnitDirection) {
  // The step is (3, 4) with length 5, so q = 3/5 and p = 4/5, and r = q * 2 - p * 1 = 0.4. Points
  // on the line satisfy p x - q y + r = 0.
  const PlaneLine line = LineThrough(1, 2, 4, 6);
  EXPECT_DOUBLE_EQ(line.length, 5);
  EXPECT_DOUBLE_EQ(line.q, 0.6);
  EXPECT_DOUBLE_EQ(line.p, 0.8);
  EXPECT_NEAR(line.p * 1 - line.q * 2 + line.r, 0, 1e-12);
  EXPECT_NEAR(line.p * 4 - line.q * 6 + line.r, 0, 1e-12);
  // The left normal (-p, q) points to the positive side of the shifted line r + d.
  EXPECT_NEAR(line.p * (1 - line.p) - line.q * (2 + line.q) + line.r, -1, 1e-12);
}

// With no direction to scale, each field is exactly zero; a caller can test length before using
// the line.
TEST(LineThrough, EqualPointsGiveNoLine) {
  const PlaneLine line = LineThrough(3, 3, 3, 3);
  EXPECT_EQ(line.length, 0);
  EXPECT_EQ(line.p, 0);
  EXPECT_EQ(line.q, 0);
  EXPECT_EQ(line.r, 0);
}

struct DistanceCase {
  const char* what;
  float px, py, x1, y1, x2, y2;
  // The squared distance: for (3, 0) and a segment ending at (1, 0) it is 2 * 2 = 4, not 2.
  float expected;
};

class SegmentDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(SegmentDistanceTest, SquaredDistance) {
  const DistanceCase& c = GetParam();
  EXPECT_FLOAT_EQ(SegmentDistance2(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentDistanceTest,
    ::testing::Values(DistanceCase{"above the middle", 0, 1, -1, 0, 1, 0, 1},
                      DistanceCase{"beyond the second end", 3, 0, -1, 0, 1, 0, 4},
                      DistanceCase{"before the first end", -1, 3, 0, 0, 4, 0, 10},
                      DistanceCase{"on the segment", 2, 0, 0, 0, 4, 0, 0},
                      DistanceCase{"slanted segment", 0, 2, 0, 0, 2, 2, 2},
                      DistanceCase{"segment of one point", 3, 4, 0, 0, 0, 0, 25}));

struct CrossingCase {
  const char* what;
  double a, b, c, x1, y1, x2, y2;
  int count;
};

class IntersectLineSegmentTest : public ::testing::TestWithParam<CrossingCase> {};

// An end lying exactly on the line counts only if the other end is above it. Two edges that meet
// on the line thus give 1 when the line passes through the outline, and 0 or 2 when it just
// touches.
TEST_P(IntersectLineSegmentTest, Counts) {
  const CrossingCase& c = GetParam();
  EXPECT_EQ(IntersectLineSegment(c.a, c.b, c.c, c.x1, c.y1, c.x2, c.y2).count, c.count) << c.what;
}

// The line b y - a x = c.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectLineSegmentTest,
    ::testing::Values(CrossingCase{"inside", 0, 1, 0.5, 0, 0, 0, 1, 1},
                      CrossingCase{"inside, downwards", 0, 1, 0.5, 0, 1, 0, 0, 1},
                      CrossingCase{"first end on the line, second above", 0, 1, 0.5, 0, 0.5, 0, 1, 1},
                      CrossingCase{"second end on the line, first above", 0, 1, 0.5, 0, 1, 0, 0.5, 1},
                      CrossingCase{"end on the line, other below", 0, 1, 0.5, 0, 0.5, 0, 0, 0},
                      CrossingCase{"beyond the segment", 0, 1, 2, 0, 0, 0, 1, 0},
                      CrossingCase{"parallel", 0, 1, 0.5, 0, 0, 1, 0, 0},
                      CrossingCase{"segment of one point", 0, 1, 0, 0, 0, 0, 0, 0},
                      CrossingCase{"slanted line y = x", 1, 1, 0, 2, 0, 0, 2, 1}));

TEST(IntersectLineSegment, FindsTheCrossingPoint) {
  const LineCrossing crossing = IntersectLineSegment(0, 1, 0.5, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(crossing.x, 0);
  EXPECT_DOUBLE_EQ(crossing.y, 0.5);
  const LineCrossing slanted = IntersectLineSegment(1, 1, 0, 2, 0, 0, 2);
  EXPECT_DOUBLE_EQ(slanted.x, 1);
  EXPECT_DOUBLE_EQ(slanted.y, 1);
}

// Summed over a closed outline the counts tell inside from outside, also when the line passes
// through a vertex.
TEST(IntersectLineSegment, CountsOverAnOutlineAreEven) {
  // The first point is repeated at the end so that the loop over neighbouring pairs also covers
  // the closing edge.
  const std::array<std::array<double, 2>, 5> square = {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}};
  const std::array<std::array<double, 2>, 5> diamond = {{{1, 0}, {2, 1}, {1, 2}, {0, 1}, {1, 0}}};
  // The values 0 and 2 touch the outlines at an edge or a vertex. For the square, y = 0 counts
  // both upright sides and gives 2, while y = 2 gives 0.
  for (const double c : {0.5, 1.0, 1.5, 0.0, 2.0}) {
    for (const auto* outline : {&square, &diamond}) {
      int count = 0;
      for (std::size_t i = 0; i + 1 < outline->size(); ++i)
        count += IntersectLineSegment(0, 1, c, (*outline)[i][0], (*outline)[i][1], (*outline)[i + 1][0],
                                      (*outline)[i + 1][1])
                     .count;
      EXPECT_EQ(count % 2, 0) << "y = " << c;
      if (c > 0 && c < 2) {
        EXPECT_EQ(count, 2) << "y = " << c;
      }
    }
  }
}

TEST(WritePointLine, FiveCharacterFieldsThenThePen) {
  std::ostringstream out;
  WritePointLine(out, 1.5f, -2, 3);
  WritePointLine(out, 0, 0, -1);
  WritePointLine(out, -123.456f, 0.004f, 0);
  // Numbers are rounded to two decimals and padded to five characters, with a space between them.
  // A wider number such as -123.46 is written in full and pushes the rest of the line along. Lines
  // end in CR LF.
  EXPECT_EQ(out.str(), " 1.50 -2.00 3\r\n 0.00  0.00 -1\r\n-123.46  0.00 0\r\n");
}

TEST(WritePointLine, FailingStreamIsAnIoError) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_THROW(WritePointLine(out, 1, 2, 3), base::IoError);
}

}  // namespace
}  // namespace display
