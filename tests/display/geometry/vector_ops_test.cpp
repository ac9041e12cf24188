/*
 * These tests fix the conventions of the vector helpers: lengths are returned beside unit vectors,
 * cross products follow the right hand, and rotation takes the radial vector towards its cross
 * product with the axis. Zero-length input is reported through a zero length or a false result and
 * leaves the data as it was, so callers can tell it apart.
 */
#include "display/geometry/vector_ops.h"

#include <gtest/gtest.h>

#include "display/geometry/rotation.h"

namespace display {
namespace {

void ExpectNear(const Vec3& got, const Vec3& want, double tolerance = 1e-12) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(VectorOps, ToUnitScalesAndReturnsTheLength) {
  // The length is sqrt(9 + 16) = 5 and is that of the vector before scaling; v itself is changed
  // in place.
  Vec3 v{3, 0, -4};
  EXPECT_DOUBLE_EQ(ToUnit(v), 5);
  ExpectNear(v, {0.6, 0, -0.8});
}

TEST(VectorOps, ToUnitOfZeroLeavesTheVector) {
  Vec3 zero;
  EXPECT_EQ(ToUnit(zero), 0);
  EXPECT_EQ(zero, Vec3{});
  const UnitVector copy = UnitCopy({});
  EXPECT_EQ(copy.length, 0);
  EXPECT_EQ(copy.direction, Vec3{});
}

TEST(VectorOps, CrossFollowsTheRightHand) {
  EXPECT_EQ(Cross({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
  EXPECT_EQ(Cross({0, 1, 0}, {0, 0, 1}), (Vec3{1, 0, 0}));
  EXPECT_EQ(Cross({0, 0, 1}, {1, 0, 0}), (Vec3{0, 1, 0}));
  // By components: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6, 1 * 5 - 2 * 4 = -3.
  EXPECT_EQ(Cross({1, 2, 3}, {4, 5, 6}), (Vec3{-3, 6, -3}));
}

TEST(VectorOps, UnitCrossOfParallelVectorsHasNoLength) {
  // Opposite directions count as parallel too; the zero product is not divided by its length.
  const UnitVector n = UnitCross({2, 0, 0}, {-1, 0, 0});
  EXPECT_EQ(n.length, 0);
  EXPECT_EQ(n.direction, Vec3{});
  const UnitVector m = UnitCross({2, 0, 0}, {0, 0, 3});
  EXPECT_DOUBLE_EQ(m.length, 6);
  EXPECT_EQ(m.direction, (Vec3{0, -1, 0}));
}

struct RotationCase {
  const char* what;
  Vec3 q1, q2;
  double angle;
  Vec3 point, expected;
};

class RotateAboutAxisTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotateAboutAxisTest, TurnsTheRadialVectorTowardsRadialCrossAxis) {
  const RotationCase& c = GetParam();
  // The rotation works in place, so it gets a copy of the constant test parameter.
  Vec3 p = c.point;
  EXPECT_TRUE(RotateAboutAxis(c.q1, c.q2, c.angle, p));
  SCOPED_TRACE(c.what);
  ExpectNear(p, c.expected);
}

constexpr double kQuarter = 1.5707963267948966;

INSTANTIATE_TEST_SUITE_P(
    Cases, RotateAboutAxisTest,
    ::testing::Values(
        // r = x, axis z: r x a = -y, so a quarter turn takes x to -y.
        RotationCase{"quarter about z", {0, 0, 0}, {0, 0, 2}, kQuarter, {1, 0, 5}, {0, -1, 5}},
        RotationCase{"reversed axis turns back", {0, 0, 2}, {0, 0, 0}, kQuarter, {1, 0, 5}, {0, 1, 5}},
        RotationCase{"axis away from the origin", {1, 1, 0}, {1, 1, 1}, kQuarter, {3, 1, 7}, {1, -1, 7}},
        RotationCase{"half turn about x", {0, 0, 0}, {4, 0, 0}, 2 * kQuarter, {2, 0, 1}, {2, 0, -1}},
        RotationCase{"point on the axis stays", {0, 0, 0}, {1, 1, 1}, 1.0, {2, 2, 2}, {2, 2, 2}},
        RotationCase{"full turn comes back", {0, 0, 0}, {1, 2, 3}, 4 * kQuarter, {5, -1, 2}, {5, -1, 2}}));

TEST(RotateAboutAxis, AxisWithoutLengthLeavesThePoint) {
  Vec3 p{1, 2, 3};
  // Equal axis points define no direction, so the call returns false and the point must keep its
  // exact values.
  EXPECT_FALSE(RotateAboutAxis({4, 4, 4}, {4, 4, 4}, 1.0, p));
  EXPECT_EQ(p, (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace display
