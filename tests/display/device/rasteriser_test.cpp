#include "display/device/rasteriser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace display {
namespace {

using Pixels = std::set<std::pair<int, int>>;
constexpr platform::Rgb kWhite = platform::MakeRgb(255, 255, 255);

class RasteriserTest : public ::testing::Test {
 protected:
  // Everything that is not black.
  Pixels Lit() const {
    Pixels lit;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (frame.At(x, y) != 0) lit.insert({x, y});
    return lit;
  }
  static Pixels Row(int y, std::initializer_list<int> xs) {
    Pixels row;
    for (int x : xs) row.insert({x, y});
    return row;
  }

  platform::Framebuffer frame{40, 30, 0};
  Palette palette;
  Rasteriser raster{frame, palette};
};

struct LineCase {
  const char* what;
  int x1, y1, x2, y2;
  Pixels expected;
};

class LineBodyTest : public RasteriserTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineBodyTest, DrawsOnlyThePixelsBetweenTheEnds) {
  const LineCase& c = GetParam();
  raster.Line(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(Lit(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineBodyTest,
    ::testing::Values(
        LineCase{"vertical", 0, 0, 0, 5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        LineCase{"zero length draws its pixel", 3, 3, 3, 3, {{3, 3}}},
        LineCase{"neighbours have no body", 3, 3, 4, 4, {}},
        LineCase{"horizontal", 2, 1, 6, 1, {{3, 1}, {4, 1}, {5, 1}}},
        LineCase{"shallow", 0, 0, 6, 2, {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}},
        LineCase{"shallow backwards", 6, 2, 0, 0, {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}},
        // The minor step truncates towards zero, so a falling line keeps its start column longer.
        LineCase{"steep, minor falling", 0, 6, 2, 0, {{2, 1}, {2, 2}, {1, 3}, {1, 4}, {1, 5}}},
        // Equal steps: x is the major axis.
        LineCase{"diagonal", 0, 0, 3, 3, {{1, 1}, {2, 2}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(RasteriserTest, BodyFollowsTheTruncatingSlopeRuleAtEverySlope) {
  const int cx = 20, cy = 15;
  for (int ex = 0; ex < 40; ++ex)
    for (int ey : {0, 29}) {
      for (int pass = 0; pass < 2; ++pass) {
        frame = platform::Framebuffer(40, 30, 0);
        const int sx = pass == 0 ? ex : ey, sy = pass == 0 ? ey : ex % 30;
        raster.Line(cx, cy, sx, sy);
        // The rule, written out: y major when |dy| > |dx|, ends ordered along the major axis.
        const bool yMajor = std::abs(sy - cy) > std::abs(sx - cx);
        int aMajor = yMajor ? cy : cx, aMinor = yMajor ? cx : cy;
        int bMajor = yMajor ? sy : sx, bMinor = yMajor ? sx : sy;
        if (aMajor > bMajor) {
          std::swap(aMajor, bMajor);
          std::swap(aMinor, bMinor);
        }
        Pixels expected;
        for (int m = aMajor + 1; m < bMajor; ++m) {
          const int n = aMinor + (m - aMajor) * (bMinor - aMinor) / (bMajor - aMajor);
          expected.insert(yMajor ? std::pair{n, m} : std::pair{m, n});
        }
        ASSERT_EQ(Lit(), expected) << "to " << sx << "," << sy;
      }
    }
}

TEST_F(RasteriserTest, MoveToAndLineToDrawBothEnds) {
  raster.MoveTo(0, 0);
  raster.LineTo(0, 5);
  EXPECT_EQ(Lit(), (Pixels{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
}

TEST_F(RasteriserTest, LineLeavesThePenWhereItWas) {
  raster.MoveTo(1, 1);
  raster.Line(10, 10, 10, 14);
  raster.LineTo(1, 3);
  EXPECT_EQ(Lit(), (Pixels{{1, 1}, {10, 11}, {10, 12}, {10, 13}, {1, 2}, {1, 3}}));
}

TEST_F(RasteriserTest, ViewportMovesTheOriginAndClipsPixels) {
  raster.SetViewport({10, 5, 20, 15});
  raster.Line(0, 0, 0, 4);
  raster.PlotPixel(-1, 0, 15);  // left of the viewport
  raster.PlotPixel(10, 0, 15);  // the right edge itself lies outside
  raster.PlotPixel(9, 9, 15);   // the last pixel inside
  EXPECT_EQ(Lit(), (Pixels{{10, 6}, {10, 7}, {10, 8}, {19, 14}}));
}

TEST_F(RasteriserTest, ClippingSlidesTheEndPointInIntegers) {
  // Unclipped, the body from (-5, 0) would pass (2, 2); the clipped start (0, 1) gives (2, 1).
  raster.SetViewport({0, 0, 10, 10});
  raster.Line(-5, 0, 5, 3);
  EXPECT_EQ(Lit(), (Pixels{{1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

TEST_F(RasteriserTest, ClippedLineEndsOnTheViewportEdges) {
  raster.SetViewport({5, 0, 15, 30});
  raster.Line(-20, 7, 30, 7);
  // Both ends slide onto the edges x = 5 and x = 15; the body lies between them.
  EXPECT_EQ(Lit(), Row(7, {6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(RasteriserTest, LinesOutsideAreSkippedAndHugeOnesStayCheap) {
  raster.SetViewport({0, 0, 10, 10});
  raster.Line(-30, 2, -1, 8);   // both left
  raster.Line(3, 11, 8, 20);    // both below
  EXPECT_TRUE(Lit().empty());
  raster.Line(-32768, 5, 32767, 5);
  EXPECT_EQ(Lit(), Row(5, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RasteriserTest, PlainDashesLeaveOutEverySeventhPixel) {
  raster.SetDashed(true);
  raster.Line(0, 0, 21, 0);  // 20 pixels of body
  EXPECT_EQ(Lit(), Row(0, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20}));
}

TEST_F(RasteriserTest, XorDashesDrawEverySecondPixelFromTheSecond) {
  raster.SetDashed(true);
  raster.SetXor(true);
  raster.Line(0, 0, 11, 0);
  EXPECT_EQ(Lit(), Row(0, {2, 4, 6, 8, 10}));
}

TEST_F(RasteriserTest, DashesDoNotTouchTheEndPixels) {
  raster.SetDashed(true);
  raster.MoveTo(0, 3);
  raster.LineTo(8, 3);
  EXPECT_EQ(Lit(), Row(3, {0, 1, 2, 3, 4, 5, 6, 8}));
}

TEST_F(RasteriserTest, XorTakesTheColourXorTheOldPixel) {
  frame.Set(4, 4, platform::MakeRgb(0, 128, 255));
  raster.SetColour(12);  // red
  raster.SetXor(true);
  raster.PlotPixel(4, 4, 12);
  EXPECT_EQ(frame.At(4, 4), platform::MakeRgb(255, 128, 255));
}

TEST_F(RasteriserTest, XorTwiceRestoresThePictureCornersIncluded) {
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) frame.Set(x, y, platform::MakeRgb(x * 6, y * 8, x ^ y));
  const std::vector<platform::Rgb> before = frame.pixels();
  raster.SetXor(true);
  raster.SetColour(14);
  const auto rectangle = [&] {
    raster.Line(2, 2, 20, 2);
    raster.Line(20, 2, 20, 15);
    raster.Line(20, 15, 2, 15);
    raster.Line(2, 15, 2, 2);
  };
  rectangle();
  EXPECT_NE(frame.pixels(), before);
  EXPECT_EQ(frame.At(2, 2), before[2 * 40 + 2]) << "a corner is not part of any body";
  rectangle();
  EXPECT_EQ(frame.pixels(), before);

  raster.SetDashed(true);
  for (int pass = 0; pass < 2; ++pass) {
    raster.MoveTo(1, 1);
    raster.LineTo(30, 20);
    raster.Line(0, 29, 39, 0);
  }
  EXPECT_EQ(frame.pixels(), before);
}

TEST_F(RasteriserTest, PolygonIsFilledPlainAndOutlinedInBlack) {
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) frame.Set(x, y, kWhite);
  raster.SetViewport({10, 10, 40, 30});
  raster.SetXor(true);  // does not apply to fills
  const platform::Rgb fill = platform::MakeRgb(64, 64, 64);
  const std::vector<DevicePoint> square = {{0, 0}, {5, 0}, {5, 4}, {0, 4}};
  raster.SolidPolygon(square, fill);
  EXPECT_EQ(frame.At(12, 12), fill);
  EXPECT_EQ(frame.At(10, 10), 0u);
  EXPECT_EQ(frame.At(15, 14), 0u);
  EXPECT_EQ(frame.At(13, 14), 0u) << "bottom edge";
  EXPECT_EQ(frame.At(16, 12), kWhite) << "outside";
  EXPECT_EQ(frame.At(9, 12), kWhite) << "left of the viewport";
}

TEST_F(RasteriserTest, FillViewportHasABlackBorder) {
  const platform::Rgb gray = platform::MakeRgb(192, 192, 192);
  raster.SetViewport({2, 3, 8, 7});
  raster.FillViewport(gray);
  Pixels expected;
  for (int y = 4; y <= 5; ++y)
    for (int x = 3; x <= 6; ++x) expected.insert({x, y});
  EXPECT_EQ(Lit(), expected);
  EXPECT_EQ(frame.At(2, 3), 0u);
  EXPECT_EQ(frame.At(3, 4), gray);
}

// Rows are filled whole: a polygon reaching far beyond the viewport, and a viewport reaching
// beyond the picture, fill exactly the pixels inside both, with no border where the viewport's
// edge lies off the picture.
TEST_F(RasteriserTest, FillsClippedToTheViewportAndThePicture) {
  const platform::Rgb fill = platform::MakeRgb(64, 64, 64);
  raster.SetViewport({5, 4, 25, 12});
  // The band 2 <= y < 6 of viewport rows, from far left to far right.
  const std::vector<DevicePoint> band = {{-30000, 2}, {30000, 2}, {30000, 6}, {-30000, 6}};
  raster.SolidPolygon(band, fill);
  // Row 6 carries the black outline of the band's upper edge.
  Pixels filled;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.At(x, y) == fill && y != 6) filled.insert({x, y});
  Pixels expected;
  for (int y = 7; y < 10; ++y)
    for (int x = 5; x < 25; ++x) expected.insert({x, y});
  EXPECT_EQ(filled, expected);

  frame.FillRow(0, 0, frame.width(), kWhite);
  raster.SetViewport({30, -5, 60, 3});
  raster.FillViewport(fill);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(frame.At(30, y), 0u) << "left border, row " << y;
    EXPECT_EQ(frame.At(29, y), y == 0 ? kWhite : 0u) << "outside, row " << y;
    EXPECT_EQ(frame.At(39, y), y == 2 ? 0u : fill) << "the picture's edge, row " << y;
  }
}

}  // namespace
}  // namespace display
