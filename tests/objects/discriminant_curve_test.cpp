#include "objects/discriminant_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/geometry/vector_ops.h"

namespace objects {
namespace {

using display::Vec3;

void ExpectNear(const Vec3& got, const Vec3& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(got.x, expected.x, tolerance);
  EXPECT_NEAR(got.y, expected.y, tolerance);
  EXPECT_NEAR(got.z, expected.z, tolerance);
}

double Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }

TEST(DiscriminantPoint, ParabolaPassesThroughItsShoulder) {
  ExpectNear(DiscriminantPoint({0, 0, 0}, {2, 0, 0}, {1, 1, 0}, 0.5, 0.5), {1, 0.5, 0});
}

TEST(DiscriminantPoint, EndsAreExact) {
  const Vec3 a{0.1, 0.2, 0.3}, e{5, -1, 2}, t{2, 3, 4};
  EXPECT_EQ(DiscriminantPoint(a, e, t, 0.3, 0), a);
  EXPECT_EQ(DiscriminantPoint(a, e, t, 0.3, 1), e);
}

// A quarter of the unit circle is the conic whose shoulder lies on the circle:
// f = sqrt 2 - 1 puts f (1, 1) + (1 - f) (0.5, 0.5) at (1, 1) / sqrt 2. Placed in a slanted plane
// away from the origin, every point must stay on the circle and in its plane.
TEST(DiscriminantPoint, QuarterCircleInASlantedPlane) {
  Vec3 u{1, 1, 1}, v{1, -1, 0};
  display::ToUnit(u);
  display::ToUnit(v);
  const Vec3 centre{3, -2, 5};
  const auto place = [&](double x, double y) { return centre + x * u + y * v; };
  const double f = std::sqrt(2.0) - 1;
  const Vec3 normal = display::Cross(u, v);
  for (double t = 0; t <= 1.0001; t += 0.05) {
    const Vec3 p = DiscriminantPoint(place(1, 0), place(0, 1), place(1, 1), f, t);
    EXPECT_NEAR(Length(p - centre), 1, 1e-9) << "t " << t;
    EXPECT_NEAR(Dot(p - centre, normal), 0, 1e-9) << "t " << t;
  }
}

// The conics tangent to AT at A and to ET at E are k L_AE^2 = L_AT L_ET (each L a line's
// equation); the shoulder point picks k. Every point of the construction must lie on that
// conic, from the ellipse through the parabola to the hyperbola, in order along it.
TEST(DiscriminantPoint, PointsLieOnTheConicThroughTheShoulder) {
  const Vec3 a{0.3, -0.7, 0}, e{4.1, 0.9, 0}, t{1.2, 3.3, 0};
  const auto line = [](const Vec3& p, const Vec3& q) {
    return [p, q](const Vec3& x) { return (q.x - p.x) * (x.y - p.y) - (q.y - p.y) * (x.x - p.x); };
  };
  const auto lAe = line(a, e), lAt = line(a, t), lEt = line(e, t);
  for (double f : {0.05, 0.3, 0.5, 0.75, 0.95}) {
    const Vec3 shoulder = f * t + (1 - f) * (0.5 * (a + e));
    const double k = lAt(shoulder) * lEt(shoulder) / (lAe(shoulder) * lAe(shoulder));
    double previous = -1;
    for (double s = 0.02; s < 1; s += 0.04) {
      const Vec3 p = DiscriminantPoint(a, e, t, f, s);
      const double scale = Length(p - a) * Length(p - e) + 1e-12;
      EXPECT_NEAR((k * lAe(p) * lAe(p) - lAt(p) * lEt(p)) / (scale * scale), 0, 1e-9)
          << "f " << f << " t " << s;
      // The position along the chord grows with t.
      const double along = Dot(p - a, e - a);
      EXPECT_GT(along, previous) << "f " << f << " t " << s;
      previous = along;
    }
  }
}

TEST(DiscriminantPoint, FlatTriangleGivesTheChord) {
  ExpectNear(DiscriminantPoint({0, 0, 0}, {4, 0, 2}, {2, 0, 1}, 0.5, 0.25), {1, 0, 0.5});
  ExpectNear(DiscriminantPoint({1, 1, 1}, {1, 1, 1}, {2, 3, 4}, 0.5, 0.5), {1, 1, 1});
}

}  // namespace
}  // namespace objects
