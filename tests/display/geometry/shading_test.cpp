// Shades and the rows that fill a shaded triangle, on the headless window.

#include "display/geometry/shading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "display/geometry/extent.h"
#include "display/device/palette.h"
#include "display/view/standard_views.h"
#include "screen_fixture.h"

namespace display {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct ShadeCase {
  const char* what;
  int view;
  Vec3 normal;
  ShadingParameters shading;
  int expected;
};

class ShadeColourTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeColourTest, IndexInTheRamp) {
  const ShadeCase& c = GetParam();
  View view;
  view.matrix = *StandardView(c.view);
  EXPECT_EQ(ShadeColour(view, c.shading, c.normal), c.expected) << c.what;
}

constexpr ShadingParameters kWindow{.rampOffset = 26, .shadeRange = 50, .rampLength = 64, .ramp = 0};
constexpr ShadingParameters kRed{.rampOffset = 26, .shadeRange = 50, .rampLength = 64, .ramp = 4};

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadeColourTest,
    ::testing::Values(
        // f = 0.9: [45] + 26 + 1.
        ShadeCase{"facing the viewer", 1, {0, 0, 1}, kWindow, 72},
        ShadeCase{"facing away", 1, {0, 0, -1}, kWindow, 72},
        ShadeCase{"edge on, along screen x", 1, {1, 0, 0}, kWindow, 42},
        ShadeCase{"in the red ramp", 1, {0, 0, 1}, kRed, 72 + 4 * 64},
        // View 4: (0, 1, 0) has v = w = 0.7071068, f = 0.8485, [42.43] = 42.
        ShadeCase{"upwards in view 4", 4, {0, 1, 0}, kWindow, 69},
        ShadeCase{"no direction", 4, {0, 0, 0}, kWindow, 27},
        // Before the window is installed: offset 0, range 12, no ramps; [10.8] + 1.
        ShadeCase{"before start-up", 1, {0, 0, 1}, ShadingParameters{}, 12}));

TEST(ShadeColour, StaysInsideTheRampForEveryDirection) {
  View view;
  view.matrix = *StandardView(5);
  for (int ramp = 0; ramp < kRampCount; ++ramp) {
    ShadingParameters shading = kWindow;
    shading.ramp = ramp;
    for (double a = 0; a < 6.3; a += 0.1)
      for (double b = -1.6; b < 1.6; b += 0.1) {
        const Vec3 n{std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
        const int index = ShadeColour(view, shading, n);
        EXPECT_GE(index, kBaseColours + kRampLength * ramp + 11);
        EXPECT_LT(index, kBaseColours + kRampLength * (ramp + 1));
      }
  }
}

TEST(SplitQuad, AlongTheShorterDiagonal) {
  const Vec3 a{0, 0, 0}, b{2, 0, 0}, c{2, 2, 0}, d{0, 2, 0};
  // A square's diagonals are equal: the second split.
  const auto square = SplitQuad(a, b, c, d);
  EXPECT_EQ(square[0], (Triangle{a, b, d}));
  EXPECT_EQ(square[1], (Triangle{b, c, d}));
  // A kite long from p2 to p4 is cut from p1 to p3.
  const Vec3 farLeft{-3, 1, 0}, nearTop{1, 1.5, 0}, nearBottom{1, 0.5, 0}, farRight{5, 1, 0};
  const auto kite = SplitQuad(nearBottom, farRight, nearTop, farLeft);
  EXPECT_EQ(kite[0], (Triangle{nearBottom, farRight, nearTop}));
  EXPECT_EQ(kite[1], (Triangle{nearBottom, nearTop, farLeft}));
}

TEST(Extent, StartsAtThePointAndWidens) {
  View view;
  view.matrix = *StandardView(4);
  const double c = 0.7071068;
  ViewExtent e = ExtentStart(view, {1, 0, 1});
  EXPECT_NEAR(e.umin, 2 * c, 1e-12);
  EXPECT_NEAR(e.umax, 2 * c, 1e-12);
  EXPECT_NEAR(e.vmin, 0, 1e-12);
  EXPECT_NEAR(e.vmax, 0, 1e-12);
  ExtentAdd(view, {0, 1, 0}, e);  // u = 0, v = c
  ExtentAdd(view, {0, -2, 0}, e);  // v = -2c
  ExtentAdd(view, {0.5, 0, 0.5}, e);  // inside
  EXPECT_NEAR(e.umin, 0, 1e-12);
  EXPECT_NEAR(e.umax, 2 * c, 1e-12);
  EXPECT_NEAR(e.vmin, -2 * c, 1e-12);
  EXPECT_NEAR(e.vmax, c, 1e-12);
}

class ShadedTriangleTest : public ::testing::Test {
 protected:
  ShadedTriangleTest() {
    s.device.SetViewport(0, 0, kSize, kSize);
    s.device.ClearViewport();
    view.SetWindow({0, 0, kSize, kSize});  // centre (49, 49), one world unit per pixel
  }

  Pixels Lit(platform::Rgb colour) {
    Pixels lit;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (s.window.Pixels().At(x, y) == colour) lit.insert({x, y});
    return lit;
  }
  int LitAnyColour() {
    int n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) n += s.window.Pixels().At(x, y) != 0;
    return n;
  }

  static constexpr int16_t kSize = 100;
  ui::testing::HeadlessScreen s{"", {kSize, kSize}};
  View view;
  Palette palette;
};

TEST_F(ShadedTriangleTest, FillsEveryRowBetweenTheEdgesInItsShade) {
  // Screen (49, 49), (59, 49), (49, 39): rows 39..49 run from x = 49 to x = y + 10.
  ShadedTriangle(s.device, view, {0, 0, 0}, {10, 0, 0}, {0, 10, 0});
  Pixels expected;
  for (int y = 39; y <= 49; ++y)
    for (int x = 49; x <= y + 10; ++x) expected.insert({x, y});
  EXPECT_EQ(Lit(palette[72]), expected);
  EXPECT_EQ(LitAnyColour(), static_cast<int>(expected.size()));
  EXPECT_EQ(s.device.CurrentColour(), 72);
}

// Both halves, above and below the middle vertex: every pixel well inside is filled and
// nothing lies more than a pixel outside.
TEST_F(ShadedTriangleTest, BothHalvesCoverTheTriangle) {
  const Vec3 a{-30, -20, 0}, b{35, 5, 0}, c{-10, 40, 0};
  ShadedTriangle(s.device, view, a, b, c);
  const Pixels lit = Lit(palette[72]);
  // Signed distances of a pixel from the three edges, positive inside (anticlockwise a, b, c).
  const auto inside = [&](int px, int py) {
    const double u = px - 49, v = 49 - py;
    double least = 1e9;
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
      const double ex = q.x - p.x, ey = q.y - p.y;
      least = std::min(least, (ex * (v - p.y) - ey * (u - p.x)) / std::hypot(ex, ey));
    }
    return least;
  };
  int missing = 0, outside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool on = lit.count({x, y}) > 0;
      missing += !on && inside(x, y) > 1.0;
      outside += on && inside(x, y) < -1.0;
    }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(lit.size(), 1650u);  // the area is 1700
}

TEST_F(ShadedTriangleTest, FarOutsideTheWindowStillFillsItQuickly) {
  ShadedTriangle(s.device, view, {-1e7, -1e7, 0}, {1e7, -1e7, 0}, {0, 1e7, 0});
  EXPECT_EQ(Lit(palette[72]).size(), static_cast<std::size_t>(kSize) * kSize);
}

TEST_F(ShadedTriangleTest, BesideTheWindowDrawsNothing) {
  ShadedTriangle(s.device, view, {-90, 0, 0}, {-60, 0, 0}, {-90, 30, 0});
  ShadedTriangle(s.device, view, {0, -60, 0}, {30, -60, 0}, {0, -90, 0});
  EXPECT_EQ(LitAnyColour(), 0);
}

TEST_F(ShadedTriangleTest, DegenerateTrianglesDrawTheirPixels) {
  ShadedTriangle(s.device, view, {3, 3, 3}, {3, 3, 3}, {3, 3, 3});
  EXPECT_EQ(Lit(palette[27]), (Pixels{{52, 46}}));
  // Seen edge on: the one row, whichever vertex comes first.
  ShadedTriangle(s.device, view, {10, 0, 0}, {20, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Lit(palette[27]).size(), 1u + 21u);
}

// Rectangles in plan view split into a triangle with a horizontal top edge.
TEST_F(ShadedTriangleTest, QuadrilateralFillsEveryPixelOfIt) {
  ShadedQuad(s.device, view, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0});
  Pixels expected;
  for (int y = 39; y <= 49; ++y)
    for (int x = 49; x <= 59; ++x) expected.insert({x, y});
  EXPECT_EQ(Lit(palette[72]), expected);
}

}  // namespace
}  // namespace display
