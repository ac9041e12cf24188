// The geometry every kind generates, against values worked out by hand or in double precision.

#include "objects/kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "store_fixture.h"

namespace objects {
namespace {

using display::Vec3;
using testing::StoreScene;

constexpr double kPi = std::numbers::pi;

::testing::AssertionResult Near(const Vec3& a, const Vec3& b, double tolerance = 1e-5) {
  // The tolerance is absolute and applies to each coordinate on its own. A NaN coordinate fails
  // every <=, so it falls through to the failure below, which prints both points.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// The arc's radius and two angles go in on the value stack and stay there, with the point count
// pushed on top. The first rows fit trunc(sqrt(rho / (8 tolerance)) sweep) + 1: for rho 0.32 and
// tolerance 0.02 that is sqrt(2) pi = 4.44, so 5 points. The other rows pin the limits of 2 and
// 300.
TEST(ArcPointCountTest, CountFollowsTheTolerance) {
  // a0After is the start angle left on the stack. It differs from a0 only where the end is not
  // beyond the start and a full turn has been taken off.
  struct Case {
    float rho, a0, a1, tolerance;
    float n, a0After;
  } cases[] = {
      {0.32f, 0, static_cast<float>(kPi), 0.02f, 5, 0},  // trunc(sqrt(2) pi) + 1
      // Not running forward: a full turn less.
      {1, 1, 1, 0.02f, 16, static_cast<float>(1 - 2 * kPi)},  // trunc(sqrt(6.25) 2 pi) + 1
      {1000, 0, 6, 0.02f, 300, 0},                            // capped
      {0, 0, 1, 0.02f, 2, 0},                                 // at least two
      {NAN, 0, 1, 0.02f, 300, 0},                             // never a count from NaN
      {1, 0, 1, 0, 300, 0},                                   // nor from a zero tolerance
  };
  for (const Case& c : cases) {
    stack::ValueStack values;
    values.PushReal(7);  // below the arc's values, untouched
    values.PushReal(c.rho);
    values.PushReal(c.a0);
    values.PushReal(c.a1);
    ArcPointCount(values, c.tolerance, nullptr);
    // Five values: the marker 7, rho, a0, a1 and the count on top. The pops below take them in
    // reverse order.
    ASSERT_EQ(values.Pointer(), 5) << c.rho;
    EXPECT_EQ(values.PopReal(), c.n) << c.rho;
    EXPECT_EQ(values.PopReal(), c.a1);
    EXPECT_FLOAT_EQ(values.PopReal(), c.a0After) << c.rho;
    const float rho = values.PopReal();
    // NaN compares unequal even to itself, so the radius can be checked only when it is a number.
    if (!std::isnan(c.rho)) {
      EXPECT_EQ(rho, c.rho);
    }
    EXPECT_EQ(values.PopReal(), 7);
  }
}

// The reals of an arc are centre, U, V, radius, start angle, end angle and point count. Seven
// points make six steps of (200 - 30) / 6 = 28.33 degrees, with both ends included.
TEST(ArcKindTest, PointsLieOnTheArcWithTheGivenCount) {
  StoreScene scene;
  // Centre (1, 2, 3), in the plane of U = x and V = (0, 0.6, 0.8), radius 2, 30 to 200 degrees.
  const double a0 = kPi / 6, a1 = 200 * kPi / 180;
  const std::int32_t arc = scene.Record(
      kArcKind, {1, 2, 3, 1, 0, 0, 0, 0.6f, 0.8f, 2, static_cast<float>(a0), static_cast<float>(a1), 7});
  scene.store.LoadGeometry(arc);
  const auto sections = scene.Sections();
  ASSERT_EQ(sections.size(), 1u);
  ASSERT_EQ(sections[0].size(), 7u);
  for (int i = 0; i < 7; ++i) {
    const double a = a0 + (a1 - a0) * i / 6;
    EXPECT_TRUE(Near(sections[0][static_cast<std::size_t>(i)],
                     {1 + 2 * std::cos(a), 2 + 0.6 * 2 * std::sin(a), 3 + 0.8 * 2 * std::sin(a)}))
        << i;
  }
}

// The last real, the count, is 0 here, so the number of points comes from the arc length of 2 * 20
// = 40. The last point has index 9 and must lie at the end angle of 2 radians. The tolerance is
// wider because float rounding grows with the radius of 20.
TEST(ArcKindTest, WithoutACountTheStepFollowsTheLength) {
  StoreScene scene;
  // |sweep rho| / 8 + 4 = 40 / 8 + 4 = 9 steps, 10 points.
  const std::int32_t arc = scene.Record(kArcKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 20, 0, 2, 0});
  scene.store.LoadGeometry(arc);
  ASSERT_EQ(scene.Sections().size(), 1u);
  EXPECT_EQ(scene.Sections()[0].size(), 10u);
  EXPECT_TRUE(Near(scene.Sections()[0][9], {20 * std::cos(2.0), 20 * std::sin(2.0), 0}, 1e-4));
}

TEST(PointKindsTest, PointLineAndPolylineSections) {
  StoreScene scene;
  // pieces says whether the section is a set of separate point pairs instead of one connected run.
  // A negative node count in the record asks for that: -4 still means four nodes.
  struct Case {
    std::int16_t kind;
    std::vector<float> reals;
    std::vector<std::vector<Vec3>> sections;
    bool pieces;
  } cases[] = {
      {kPointKind, {1, 2, 3}, {{{1, 2, 3}}}, false},
      {kLineKind, {1, 2, 3, 4, 5, 6}, {{{1, 2, 3}, {4, 5, 6}}}, false},
      {kPolylineKind, {3, 0, 0, 0, 1, 0, 0, 1, 1, 0}, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}, false},
      {kPolylineKind, {-4, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}, {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, true},
      // Too few cells for the count: only the nodes the record holds.
      {kPolylineKind, {5, 0, 0, 0, 1, 1, 1}, {{{0, 0, 0}, {1, 1, 1}}}, false},
      // Too few cells for a line: nothing.
      {kLineKind, {1, 2, 3}, {}, false},
  };
  // All records go into one scene, so each load must replace what the previous one left in the
  // buffer. The last case, which expects no sections, would show any leftovers. For the short
  // polyline, 7 cells less the count leave room for 6 / 3 = 2 nodes.
  for (const Case& c : cases) {
    const std::int32_t a = scene.Record(c.kind, c.reals);
    scene.store.LoadGeometry(a);
    EXPECT_EQ(scene.Sections(), c.sections) << c.kind << " " << c.reals.size();
    storage::Segment first;
    scene.buffer.GetSegment(1, first);
    // A negative first index in the segment marks separate pieces. Without sections there is no
    // segment 1 to look at.
    if (!c.sections.empty()) {
      EXPECT_EQ(first.first < 0, c.pieces) << c.kind << " " << c.reals.size();
    }
  }
}

// With no contour numbers the plane draws itself. The half sizes 2 and 1 about the origin (1, 1,
// 0) give x from -1 to 3 and y from 0 to 2, and the normal is U x V = (0, 0, 1), one unit long.
TEST(PlaneKindTest, PlaneIsARectangleWithOriginAndNormal) {
  StoreScene scene;
  const std::int32_t plane = scene.Record(kPlaneKind, {1, 1, 0, 1, 0, 0, 0, 1, 0, 2, 1, 0, 0});
  scene.store.LoadGeometry(plane);
  const std::vector<std::vector<Vec3>> expected = {
      {{1, 1, 0}},
      {{1, 1, 0}, {1, 1, 1}},
      {{-1, 2, 0}, {3, 2, 0}},
      {{-1, 0, 0}, {3, 0, 0}},
      {{-1, 0, 0}, {-1, 2, 0}},
      {{3, 0, 0}, {3, 2, 0}},
  };
  EXPECT_EQ(scene.Sections(), expected);
}

// A square from (0, 0) to (10, 10) as one closed polyline.
std::int32_t Square(StoreScene& scene) {
  // The count comes first, then three coordinates for each node. The fifth node repeats the first,
  // which closes the outline.
  return scene.Record(kPolylineKind, {5, 0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0, 0, 0, 0});
}

// The last two reals of the plane are the hatch step and the angle in degrees. All crossing points
// come in one section, two for each line, so step 4 with lines at 3 and 7 gives four points.
TEST(HatchingTest, LinesAcrossTheContour) {
  struct Case {
    float step, angle;
    std::vector<std::vector<Vec3>> sections;
  } cases[] = {
      // Step 0: one line across the middle.
      {0, 0, {{{0, 5, 0}, {10, 5, 0}}}},
      // Step 4 over a width of 10: J = 4, lines at -1, 3, 7 and 11; two of them inside.
      {4, 0, {{{0, 3, 0}, {10, 3, 0}, {0, 7, 0}, {10, 7, 0}}}},
      // At 90 degrees the lines run up the square, ordered along their direction.
      {0, 90, {{{5, 0, 0}, {5, 10, 0}}}},
  };
  for (const Case& c : cases) {
    StoreScene scene;
    const std::int32_t square = Square(scene);
    // A hatching names its contour by object number, not by cell address, so the number is read
    // from the square's header.
    const std::int32_t hatch =
        scene.Record(kPlaneKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, c.step, c.angle}, {scene.store.LoadHeader(square).number});
    scene.store.LoadGeometry(hatch);
    const auto sections = scene.Sections();
    ASSERT_EQ(sections.size(), c.sections.size()) << c.step;
    for (std::size_t i = 0; i < sections.size(); ++i) {
      ASSERT_EQ(sections[i].size(), c.sections[i].size()) << c.step;
      for (std::size_t k = 0; k < sections[i].size(); ++k)
        EXPECT_TRUE(Near(sections[i][k], c.sections[i][k], 1e-4)) << c.step << " " << k;
    }
    storage::Segment first;
    scene.buffer.GetSegment(1, first);
    EXPECT_LT(first.first, 0) << "hatch lines are separate pieces";
  }
}

// Loading must return even where following the names would never end, and must leave the buffer
// empty. Numbers are given in order of creation, so the order of the records below decides what
// each name refers to.
TEST(HatchingTest, SelfCyclesMissingContoursAndEmptyContoursDrawNothing) {
  StoreScene scene;
  // Object 1 names itself; 2 and 3 name each other; 4 names a missing object; 5 names a point.
  scene.Record(kPlaneKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, {1});
  // Object 3 does not exist yet; the cycle closes with the next record.
  scene.Record(kPlaneKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, {3});
  scene.Record(kPlaneKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, {2});
  scene.Record(kPlaneKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, {99});
  scene.Point(1, 1);
  scene.Record(kPlaneKind, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, {5});
  for (std::int16_t number = 1; number <= 6; ++number) {
    // Object 5 is the point itself, which has geometry of its own.
    if (number == 5) continue;
    scene.store.LoadGeometry(scene.store.FindObject(number));
    EXPECT_EQ(scene.buffer.PointCount(), 0) << number;
  }
}

// A text yields no segments. The first nine reals of its record pass unchanged, in order, into the
// label's values.
TEST(TextKindTest, TheTextBecomesALabel) {
  StoreScene scene;
  const std::int32_t text = scene.Record(kTextKind, {0, 0, 0, 40, 0, 0, 0, 10, 0, 1}, {}, "AB");
  scene.store.LoadGeometry(text);
  EXPECT_EQ(scene.buffer.SegmentCount(), 0);
  ASSERT_EQ(scene.buffer.LabelCount(), 1);
  const storage::Label label = *scene.buffer.GetLabel(1);
  EXPECT_EQ(label.text, "AB");
  EXPECT_EQ(label.values, (std::array<float, 9>{0, 0, 0, 40, 0, 0, 0, 10, 0}));
  EXPECT_EQ(label.number, 1);
}

}  // namespace
}  // namespace objects
