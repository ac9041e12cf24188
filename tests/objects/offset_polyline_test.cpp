/*
 * Checks the parallel copy of a plane polyline at distance d, where each vertex moves to the
 * meeting point of its shifted neighbour segments. Positive d shifts to the left of the direction
 * of travel, negative d to the right. A table of cases feeds one parameterised test, and a
 * separate test takes a vertex where both segments run almost the same way. The result has as many
 * points as the input, even when points repeat.
 */
#include "objects/offset_polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"

namespace objects {
namespace {

using display::PlanePoint;
using Points = std::vector<PlanePoint>;

struct OffsetCase {
  const char* what;
  Points points;
  float d;
  Points expected;
};

class OffsetPolylineTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetPolylineTest, MovesEverySegmentSideways) {
  const OffsetCase& c = GetParam();
  const Points got = OffsetPolyline(c.points, c.d);
  // Stops here on a wrong size, because the loop indexes both lists together.
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5) << "point " << i;
    EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-5) << "point " << i;
  }
}

// For the slanted segment the direction is (0.6, 0.8) and its left normal (-0.8, 0.6), so d = 5
// shifts both ends by (-4, 3). Where the line turns back, the shifted segments never meet, and the
// vertex takes the shift of the incoming one.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetPolylineTest,
    ::testing::Values(
        OffsetCase{"left of a straight run", {{0, 0}, {4, 0}, {8, 0}}, 1, {{0, 1}, {4, 1}, {8, 1}}},
        OffsetCase{"right of a straight run", {{0, 0}, {4, 0}, {8, 0}}, -1, {{0, -1}, {4, -1}, {8, -1}}},
        OffsetCase{"inside of a left turn", {{0, 0}, {4, 0}, {4, 4}}, 1, {{0, 1}, {3, 1}, {3, 4}}},
        OffsetCase{"outside of a left turn", {{0, 0}, {4, 0}, {4, 4}}, -1, {{0, -1}, {5, -1}, {5, 4}}},
        OffsetCase{"slanted segment", {{0, 0}, {3, 4}}, 5, {{-4, 3}, {-1, 7}}},
        // The first and last points become the corner of the closing and the first segment.
        OffsetCase{"closed square",
                   {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
                   0.5f,
                   {{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}, {0.5f, 0.5f}}},
        OffsetCase{"closed square ending twice",
                   {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {0, 0.00005f}},
                   -0.5f,
                   {{-0.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 2.5f}, {-0.5f, 2.5f}, {-0.5f, 0}, {-0.5f, -0.5f}}},
        OffsetCase{"repeated corner point", {{0, 0}, {4, 0}, {4, 0}, {4, 4}}, 1,
                   {{0, 1}, {3, 1}, {3, 1}, {3, 4}}},
        OffsetCase{"repeated first point", {{0, 0}, {0, 0}, {4, 0}}, 1, {{0, 1}, {0, 1}, {4, 1}}},
        OffsetCase{"turning back on itself", {{0, 0}, {4, 0}, {1, 0}}, 1, {{0, 1}, {4, 1}, {1, -1}}},
        OffsetCase{"all points equal", {{2, 2}, {2, 2}, {2, 2}}, 1, {{2, 2}, {2, 2}, {2, 2}}},
        OffsetCase{"one point", {{2, 3}}, 1, {{2, 3}}},
        OffsetCase{"no points", {}, 1, {}}),
    testing::CaseName());

// Collinear points whose directions differ only by rounding must not send the vertex far along
// the line.
TEST(OffsetPolyline, CollinearVertexStaysBesideIt) {
  const Points points = {{0, 0}, {1, 3}, {8, 24}};
  const Points got = OffsetPolyline(points, 0.5f);
  // The left normal of (1, 3) is (-3, 1) / sqrt(10). Scaled by 0.5 it moves the middle point to
  // about (0.526, 3.158).
  const double n = 0.5 / std::sqrt(10.0);
  EXPECT_NEAR(got[1].x, 1 - 3 * n, 1e-5);
  EXPECT_NEAR(got[1].y, 3 + n, 1e-5);
}

}  // namespace
}  // namespace objects
