/*
 * Checks the local axes that BarAxes gives a space-frame bar, a matrix whose rows x, y and z hold
 * global components. AxesOf turns a direction and a section angle into a two-node model and hands
 * back the result, which a table compares with written-out triads and the single tests check for
 * general properties. A bar without a direction, of zero length or with an unknown node, must give
 * length 0 and an all-zero triad.
 */
#include "solver/bar_axes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame_builder.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using Triad = Axes;

void ExpectAxes(const Axes& actual, const Triad& expected, long double tolerance) {
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(actual[r][c], expected[r][c], tolerance) << "axis "
                                                           << "xyz"[r] << " component " << c;
}

// The bar starts at (1, 2, 3), not at the origin, so the axes come out right only when taken from
// coordinate differences. The angle is in degrees.
BarAxesResult AxesOf(float dx, float dy, float dz, float angle) {
  FrameBuilder b(frame::kSpaceFrame);
  b.Node(1, 2, 3);
  b.Node(1 + dx, 2 + dy, 3 + dz);
  testing::Section s;
  s.angle = angle;
  b.Bar(1, 2, s);
  return BarAxes(b.model(), 1);
}

struct AxesCase {
  const char* name;
  float dx, dy, dz, angle;
  Triad expected;  // rows x, y, z
};

class BarAxesTable : public ::testing::TestWithParam<AxesCase> {};

TEST_P(BarAxesTable, GivesTheLocalTriad) {
  const AxesCase& c = GetParam();
  const BarAxesResult r = AxesOf(c.dx, c.dy, c.dz, c.angle);
  EXPECT_EQ(r.start, 1);
  EXPECT_EQ(r.end, 2);
  EXPECT_NEAR(r.length, std::sqrt(c.dx * c.dx + c.dy * c.dy + c.dz * c.dz), 1e-6f);
  ExpectAxes(r.lambda, c.expected, 1e-7f);
}

// The section angle turns y and z about x, in opposite senses for horizontal and vertical bars: at
// 90 degrees the horizontal bar's y goes to its old -z, (0, 0, -1), the upward bar's y to its old
// +z, (0, 0, 1). At 30 degrees the upward bar's y is cos 30 (-1, 0, 0) + sin 30 (0, 0, 1) =
// (-0.866, 0, 0.5).
INSTANTIATE_TEST_SUITE_P(
    Bars, BarAxesTable,
    ::testing::Values(
        AxesCase{"horizontal_along_X", 4, 0, 0, 0, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        AxesCase{"along_Z", 0, 0, 2, 0, {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}},
        AxesCase{"vertical_up", 0, 3, 0, 0, {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}},
        AxesCase{"vertical_down", 0, -3, 0, 0, {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}},
        AxesCase{"angle_90_swaps_bending_axes", 4, 0, 0, 90, {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}},
        AxesCase{"vertical_up_angle_90", 0, 3, 0, 90, {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}},
        AxesCase{"vertical_up_angle_30",
                 0,
                 3,
                 0,
                 30,
                 {{{0, 1, 0}, {-0.8660254f, 0, 0.5f}, {0.5f, 0, 0.8660254f}}}},
        AxesCase{"vertical_down_angle_30",
                 0,
                 -3,
                 0,
                 30,
                 {{{0, -1, 0}, {0.8660254f, 0, 0.5f}, {-0.5f, 0, 0.8660254f}}}},
        AxesCase{"sloping_in_X_Y", 3, 4, 0, 0, {{{0.6f, 0.8f, 0}, {-0.8f, 0.6f, 0}, {0, 0, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a section angle a vertical bar has the axes of one leaning slightly towards +X.
TEST(BarAxes, VerticalBarsWithoutAngleAreTheLimitOfLeaningOnes) {
  for (const float dy : {1.0f, -1.0f}) {
    SCOPED_TRACE(::testing::Message() << "dy " << dy);
    // A lean of 1e-4 on a height of 1 tilts x and y by about 1e-4, so a tolerance of 2e-4 passes
    // the tilt but not a flipped axis.
    ExpectAxes(AxesOf(0, dy, 0, 0).lambda, AxesOf(1e-4f, dy, 0, 0).lambda, 2e-4f);
  }
}

TEST(BarAxes, GeneralBarHasARightHandedOrthonormalTriadWithYUpward) {
  const BarAxesResult r = AxesOf(2, 1.5f, -3, 0);
  const auto dot = [&](int a, int b) {
    double s = 0;
    for (std::size_t i = 0; i < 3; ++i) s += double(r.lambda[a][i]) * r.lambda[b][i];
    return s;
  };
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) EXPECT_NEAR(dot(a, b), a == b ? 1 : 0, 1e-6) << a << b;
  // Orthonormal rows could still be left-handed; the cross product rules that out.
  const auto& l = r.lambda;
  // z = x cross y
  EXPECT_NEAR(l[2][0], l[0][1] * l[1][2] - l[0][2] * l[1][1], 1e-6);
  EXPECT_NEAR(l[2][1], l[0][2] * l[1][0] - l[0][0] * l[1][2], 1e-6);
  EXPECT_NEAR(l[2][2], l[0][0] * l[1][1] - l[0][1] * l[1][0], 1e-6);
  EXPECT_GT(l[1][1], 0);          // y points upward
  EXPECT_NEAR(l[2][1], 0, 1e-7);  // z stays horizontal
}

TEST(BarAxes, ZeroLengthBarHasNoAxes) {
  // The angle of 30 must not bring in any nonzero component, hence the tolerance of 0 below.
  const BarAxesResult r = AxesOf(0, 0, 0, 30);
  EXPECT_EQ(r.length, 0);
  ExpectAxes(r.lambda, Triad{}, 0);
}

TEST(BarAxes, NodeNumberOutsideTheModelGivesNoAxes) {
  FrameBuilder b(frame::kSpaceFrame);
  b.Node(0, 0, 0);
  b.Node(1, 0, 0);
  b.Bar(1, 7);
  const BarAxesResult r = BarAxes(b.model(), 1);
  EXPECT_EQ(r.length, 0);
  ExpectAxes(r.lambda, Triad{}, 0);
}

}  // namespace
}  // namespace solver
