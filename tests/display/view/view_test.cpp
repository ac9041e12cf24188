// The view transformation: projection, fitting, rotation, zoom and the standard directions.

#include "display/view/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display/view/standard_views.h"
#include "screen_fixture.h"

namespace display {
namespace {

// The window starts at (0, 0), so the pixels expected below depend on its size alone. Width and
// height must fit in 16 bits, because the casts would change larger ones.
View WindowOf(int width, int height, double aspect = 1) {
  View view;
  view.aspect = aspect;
  view.SetWindow({0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)});
  return view;
}

// Compares all nine elements without stopping at the first failure. A tolerance of 0 asks for
// equal values.
void ExpectNear(const Matrix3& a, const Matrix3& b, double tolerance) {
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, tolerance) << "row " << i;
    EXPECT_NEAR(a[i].y, b[i].y, tolerance) << "row " << i;
    EXPECT_NEAR(a[i].z, b[i].z, tolerance) << "row " << i;
  }
}

TEST(ViewTest, NearestIntRoundsHalvesAwayFromZeroAndStaysInRange) {
  EXPECT_EQ(NearestInt(2.5), 3);
  EXPECT_EQ(NearestInt(-2.5), -3);
  EXPECT_EQ(NearestInt(2.49), 2);
  // 1e300 and 1e10 both lie beyond int, so they must end at the same limit. The next line asks for
  // a lower limit that is exactly its negative, and NaN, which compares with nothing, must land on
  // that lower limit.
  EXPECT_EQ(NearestInt(1e300), NearestInt(1e10));
  EXPECT_EQ(NearestInt(-1e300), -NearestInt(1e300));
  EXPECT_EQ(NearestInt(std::numeric_limits<double>::quiet_NaN()), NearestInt(-1e300));
}

TEST(ViewTest, ProjectionUsesScalesOffsetsAndCentre) {
  View view = WindowOf(640, 400);
  EXPECT_EQ(view.centreX, 319);
  EXPECT_EQ(view.centreY, 199);
  view.scaleX = 2;
  view.scaleY = 4;
  view.scaleZ = 0.5;
  view.offX = 10;
  view.offY = -20;
  view.offZ = 1;
  // u = 30: (30 - 10) / 2 = 10 right of the centre; v = 20: (20 + 20) / 4 = 10 above it.
  EXPECT_EQ(view.Project({30, 20, 0}), (Pixel{329, 189}));
  // The depth goes the same way as the other two coordinates: (3 - 1) / 0.5 = 4.
  EXPECT_EQ(view.Project3({30, 20, 3}), (Pixel3{329, 189, 4}));
  EXPECT_EQ(view.ProjectPlanar(30, 20), (Pixel{329, 189}));
  // The inverse steps: (329 - 319) * 2 + 10 = 30 and (199 - 189) * 4 - 20 = 20, with v growing
  // upwards while the pixel row grows downwards.
  const PlanarPoint back = view.UnprojectPlanar(329, 189);
  EXPECT_DOUBLE_EQ(back.u, 30);
  EXPECT_DOUBLE_EQ(back.v, 20);
}

TEST(ViewTest, ViewCoordinatesAndBackThroughAStandardView) {
  View view;
  view.matrix = *StandardView(5);
  const Vec3 world{3, -7, 11};
  const Vec3 uvw = view.ViewCoordinates(world);
  EXPECT_NEAR(uvw.x, Dot(view.matrix[0], world), 1e-12);
  const Vec3 again = view.ViewToWorld(uvw);
  // The way back is checked more loosely than the way there, because the rows of a standard view
  // are orthonormal only to about seven digits.
  EXPECT_NEAR(again.x, world.x, 1e-5);
  EXPECT_NEAR(again.y, world.y, 1e-5);
  EXPECT_NEAR(again.z, world.z, 1e-5);
}

TEST(ViewTest, FitRectangleFillsTheWindowKeepingTheAspect) {
  View view = WindowOf(640, 400);
  view.FitRectangle({0, -50, 1000, 1050});
  // Seven pixels of each side are kept free: 640 - 7 = 633 and 400 - 7 = 393. The larger of the
  // two quotients, 2.80 against 1.58, must win, or the rectangle would stick out at top and
  // bottom.
  EXPECT_DOUBLE_EQ(view.scaleY, 1100.0 / 393);  // b > a = 1000 / 633
  EXPECT_DOUBLE_EQ(view.scaleX, view.scaleY);
  EXPECT_DOUBLE_EQ(view.scaleZ, view.scaleX);
  EXPECT_DOUBLE_EQ(view.offX, 500);
  EXPECT_DOUBLE_EQ(view.offY, 500);

  // A wide rectangle is fitted by its width; the aspect divides it.
  View wide = WindowOf(640, 400, 0.5);
  // Here 6330 / 633 = 10 beats 10 / 393, so scaleY is 10 / 0.5 = 20 and scaleX is 20 * 0.5 = 10.
  wide.FitRectangle({0, 0, 6330, 10});
  EXPECT_DOUBLE_EQ(wide.scaleY, 10.0 / 0.5 * 1);
  EXPECT_DOUBLE_EQ(wide.scaleX, 10.0);
}

TEST(ViewTest, FitRectangleNeverGivesAZeroOrNegativeScale) {
  struct Case {
    const char* what;
    ViewExtent extent;
    int width, height;
  } cases[] = {
      {"one point", {5, 5, 5, 5}, 640, 400},
      {"reversed", {10, 10, 0, 0}, 640, 400},
      {"window within the allowance", {0, 0, 100, 100}, 7, 7},
      {"window smaller than the allowance", {0, 0, 100, 100}, 3, 3},
  };
  // The first two extents have a size of zero or less, the last two windows have 7 - 7 = 0 and 3 -
  // 7 = -4 pixels left. A scale made from these would divide by zero or mirror the picture in
  // Project, so 1 is expected instead.
  for (const Case& c : cases) {
    View view = WindowOf(c.width, c.height);
    view.FitRectangle(c.extent);
    EXPECT_EQ(view.scaleY, 1) << c.what;
    EXPECT_EQ(view.scaleX, 1) << c.what;
  }
}

TEST(ViewTest, StandardViewsAreRotationsWithDepthRowXCrossY) {
  for (int n = 1; n <= kStandardViewCount; ++n) {
    const Matrix3& m = *StandardView(n);
    const Vec3 cross{m[0].y * m[1].z - m[0].z * m[1].y, m[0].z * m[1].x - m[0].x * m[1].z,
                     m[0].x * m[1].y - m[0].y * m[1].x};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(Dot(m[i], m[j]), i == j ? 1 : 0, 1e-6) << "view " << n << " rows " << i << j;
    // Only the third row is replaced by the cross product, so a failure here means a left-handed
    // matrix.
    ExpectNear({m[0], m[1], cross}, m, 1e-6);
  }
  // Numbers outside the table give a null pointer, which callers must test before they dereference
  // it.
  EXPECT_EQ(StandardView(0), nullptr);
  EXPECT_EQ(StandardView(10), nullptr);
}

TEST(ViewTest, StandardViewsShowTheWorldAxesWhereExpected) {
  struct Case {
    int view;
    Vec3 axis;
    int dx, dy;  // signs of the screen offset from the centre; screen y grows downwards
  } cases[] = {
      {1, {1, 0, 0}, 1, 0},  {1, {0, 1, 0}, 0, -1}, {1, {0, 0, 1}, 0, 0},  {2, {0, 0, 1}, 1, 0},
      {2, {0, 1, 0}, 0, -1}, {3, {0, 0, 1}, 0, -1}, {3, {1, 0, 0}, 1, 0},  {4, {0, 1, 0}, 0, -1},
      {4, {1, 0, 0}, 1, -1}, {4, {0, 0, 1}, 1, 1},  {7, {0, 0, 1}, 0, -1}, {8, {1, 0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    View view = WindowOf(640, 400);
    view.matrix = *StandardView(c.view);
    // The axis is made 100 long so that even a strongly foreshortened one moves by whole pixels.
    // In view 1 the z axis points along the line of sight and stays on the centre, hence the signs
    // 0, 0.
    const Pixel p = view.Project(100 * c.axis);
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(p.x - view.centreX), c.dx) << "view " << c.view;
    EXPECT_EQ(sign(p.y - view.centreY), c.dy) << "view " << c.view;
  }
}

TEST(ViewTest, RotationTurnsAboutTheScreenAxes) {
  // R M with s = 0.6, c = 0.8 from the identity gives R itself.
  struct Case {
    int axis;
    Matrix3 r;
  } cases[] = {
      {1, {{{1, 0, 0}, {0, 0.8, -0.6}, {0, 0.6, 0.8}}}},
      {2, {{{0.8, 0, -0.6}, {0, 1, 0}, {0.6, 0, 0.8}}}},
      {3, {{{0.8, -0.6, 0}, {0.6, 0.8, 0}, {0, 0, 1}}}},
  };
  for (const Case& c : cases) {
    View view;
    // The arguments are the sine and the cosine. 0.6 and 0.8 satisfy s * s + c * c = 1, so the
    // result is a true rotation with short numbers.
    view.Rotate(c.axis, 0.6, 0.8);
    ExpectNear(view.matrix, c.r, 1e-12);
  }
  // R is applied on the left: rows of the start matrix are mixed, not its columns.
  View view;
  view.matrix = *StandardView(4);
  // A quarter turn, s = 1 and c = 0, makes the new first row 0 * m[0] - 1 * m[1] and the new
  // second row m[0].
  view.Rotate(3, 1, 0);
  const Matrix3& m = *StandardView(4);
  ExpectNear(view.matrix, {-1.0 * m[1], m[0], m[2]}, 1e-12);
  // An unknown axis changes nothing.
  view.Rotate(4, 1, 0);
  ExpectNear(view.matrix, {-1.0 * m[1], m[0], m[2]}, 0);
}

TEST(ViewTest, FourStepsUpThenFourDownGiveTheStartMatrixBack) {
  const double s = std::sin(15 * M_PI / 180);
  const double c = std::cos(15 * M_PI / 180);
  View view;
  view.matrix = *StandardView(6);
  for (int i = 0; i < 4; ++i) view.Rotate(1, -s, c);
  // Without this check a Rotate that does nothing would pass the test. Axis 1 mixes the second and
  // third rows, so the second is the one to look at.
  EXPECT_GT(std::abs(view.matrix[1].x - StandardView(6)->at(1).x), 0.1);
  for (int i = 0; i < 4; ++i) view.Rotate(1, s, c);
  ExpectNear(view.matrix, *StandardView(6), 1e-12);
}

TEST(ViewTest, ZoomKeepsTheRatioAndStopsAtTheSmallestScale) {
  View view;
  view.scaleX = 2;
  view.scaleY = 4;
  view.scaleZ = 2;
  // Scales are world units per pixel, so zooming out multiplies them by 1.5 and zooming in divides
  // by the same factor.
  view.ZoomOut();
  EXPECT_DOUBLE_EQ(view.scaleX, 3);
  EXPECT_DOUBLE_EQ(view.scaleY, 6);
  EXPECT_DOUBLE_EQ(view.scaleZ, 3);
  view.ZoomIn();
  EXPECT_DOUBLE_EQ(view.scaleX, 2);
  EXPECT_DOUBLE_EQ(view.scaleY, 4);

  view.scaleX = 1e-5;
  view.scaleY = 1e-5;
  // 1e-5 / 1.5 would fall below the smallest scale, so the step is refused as a whole and both
  // scales stay exactly as they were.
  view.ZoomIn();
  EXPECT_EQ(view.scaleX, 1e-5);
  EXPECT_EQ(view.scaleY, 1e-5);
}

TEST(ViewTest, PanMovesTheOffsetsBySteps) {
  View view = WindowOf(640, 400);
  view.stepX = 160;
  view.stepY = 100;
  view.scaleX = 2;
  view.scaleY = 3;
  // A step is counted in pixels and turned into view units by the scale: 160 * 2 = 320 and -100 *
  // 3 = -300. A larger offX moves the picture left, a smaller offY moves it up.
  view.Pan(1, 0);   // Left
  view.Pan(0, -1);  // Up
  EXPECT_DOUBLE_EQ(view.offX, 320);
  EXPECT_DOUBLE_EQ(view.offY, -300);
}

TEST(ViewTest, MarkersAreFiveByFiveAroundThePointWithItsPixelDrawn) {
  struct Case {
    int kind;
    const char* rows[5];
  } cases[] = {
      {kCrossMarker, {"X...X", ".X.X.", "..X..", ".X.X.", "X...X"}},
      {kSquareMarker, {"XXXXX", "X...X", "X.X.X", "X...X", "XXXXX"}},
      {7, {"..X..", ".X.X.", "X.X.X", ".X.X.", "..X.."}},
  };
  // In XOR mode a pixel drawn twice disappears, so this also proves that strokes which meet, as at
  // the middle of the cross, do not cancel there.
  for (const bool xorMode : {false, true}) {
    for (const Case& c : cases) {
      ui::testing::HeadlessScreen s("");
      View view = WindowOf(100, 100);
      s.device.SetViewport(0, 0, 100, 100);
      s.device.ClearViewport();
      s.device.SetColour(15);
      s.device.SetXorMode(xorMode);
      view.DrawMarker(s.device, c.kind, {0, 0, 0});  // pixel (49, 49)
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
          EXPECT_EQ(s.ColourAt(47 + col, 47 + row), c.rows[row][col] == 'X' ? 15 : 0)
              << "kind " << c.kind << " xor " << xorMode << " at " << col << "," << row;
      // Equal counts mean that no ink fell outside the five by five square.
      EXPECT_EQ(s.Count(15, 0, 0, 100, 100), s.Count(15, 47, 47, 52, 52));
    }
  }
}

TEST(ViewTest, PenOperationsDrawAtTheProjectedPoints) {
  ui::testing::HeadlessScreen s("");
  View view = WindowOf(100, 100);
  view.scaleX = view.scaleY = view.scaleZ = 2;
  s.device.SetViewport(0, 0, 100, 100);
  s.device.ClearViewport();
  s.device.SetColour(15);
  view.DrawMoveTo3(s.device, {0, 0, 0});     // (49, 49)
  view.DrawLineTo3(s.device, {20, 0, 5});    // (59, 49)
  view.DrawLineTo3(s.device, {1e30, 0, 0});  // far off to the right: clipped, not wrapped
  // Both ends are drawn: 20 / 2 = 10 pixels to the right gives columns 49 to 59, which are 11.
  EXPECT_EQ(s.Count(15, 49, 49, 60, 50), 11);
  EXPECT_EQ(s.Count(15, 0, 0, 100, 100), s.Count(15, 49, 49, 100, 50));
  EXPECT_EQ(s.Count(15, 60, 49, 100, 50), 40);  // on to the viewport's last column
}

}  // namespace
}  // namespace display
