// The working plane: plane and world coordinates, and the plane point under a pixel.

#include "display/view/working_plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/view/standard_views.h"

namespace display {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, double tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// A tilted plane: the axes of standard view 5, moved 3 along its normal.
WorkingPlane TiltedPlane() {
  WorkingPlane plane;
  plane.axes = *StandardView(5);
  plane.depth = 3;
  plane.origin = 3 * plane.N();
  return plane;
}

View ViewOf(int n) {
  View view;
  view.matrix = *StandardView(n);
  view.scaleX = view.scaleY = view.scaleZ = 0.5;
  view.offX = 7;
  view.SetWindow({0, 0, 400, 300});
  return view;
}

TEST(WorkingPlaneTest, PlaneAndWorldCoordinatesAreInverse) {
  const WorkingPlane plane = TiltedPlane();
  const Vec3 abc{2, -5, 1.5};
  const Vec3 world = plane.PlaneToWorld(abc);
  ExpectNear(world, plane.origin + 2 * plane.U() + -5 * plane.V() + 1.5 * plane.N(), 1e-12,
             "O + aU + bV + cN");
  // The standard views are orthonormal to seven digits.
  ExpectNear(plane.WorldToPlane(world), abc, 1e-5, "back");
}

TEST(WorkingPlaneTest, ProjectionOntoThePlaneDropsAlongTheNormal) {
  const WorkingPlane plane = TiltedPlane();
  const Vec3 x{10, 20, 30};
  const Vec3 p = plane.ProjectOntoPlane(x);
  EXPECT_NEAR(plane.WorldToPlane(p).z, 0, 1e-4);
  const Vec3 drop = x - p;
  // What was removed lies along N.
  EXPECT_NEAR(Dot(drop, plane.U()), 0, 1e-4);
  EXPECT_NEAR(Dot(drop, plane.V()), 0, 1e-4);
  EXPECT_GT(std::abs(Dot(drop, plane.N())), 1);
}

TEST(WorkingPlaneTest, ScreenToPlaneMeetsTheRaisedPlaneUnderThePixel) {
  const WorkingPlane plane = TiltedPlane();
  for (const int n : {1, 4, 5, 8}) {
    const View view = ViewOf(n);
    for (const double c : {0.0, 2.5, -4.0}) {
      const Vec3 abc = plane.ScreenToPlane(view, 123, 77, c);
      EXPECT_NEAR(abc.z, c, 1e-6) << "view " << n;
      EXPECT_EQ(view.Project(plane.PlaneToWorld(abc)), (Pixel{123, 77})) << "view " << n;
    }
  }
}

TEST(WorkingPlaneTest, PlaneSeenEdgeOnStillGivesThePixelsPoint) {
  WorkingPlane plane;
  plane.axes = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};  // normal along x, seen from the plan
  const View view = ViewOf(1);
  const Vec3 abc = plane.ScreenToPlane(view, 250, 100, 0);
  EXPECT_EQ(view.Project(plane.PlaneToWorld(abc)), (Pixel{250, 100}));
}

}  // namespace
}  // namespace display
