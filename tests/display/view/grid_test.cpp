// The grid, the plane frame, the coordinates box and the commands that change the plane and
// the grid.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/code_page.h"
#include "display/view/cursor.h"
#include "display/view/standard_views.h"
#include "view_fixture.h"

namespace display {
namespace {

using testing::ViewScreen;

// A screen whose drawing window is small enough for a grid of 3 units per pixel: 200 x 243.
struct GridScreen : ViewScreen {
  explicit GridScreen(const std::string& script = "", platform::Size size = {200, 300})
      : ViewScreen(script, size) {
    views.SelectLayout(1);
    View& view = views.Current();
    view.scaleX = view.scaleY = 3;
  }
  Cursor& cursor() { return views.Pointer(); }
  // Counts pixels of colour 15 above the text area. Count leaves out its right and bottom bounds,
  // so the text area's first row is not included.
  int Lit() {
    return s.Count(15, 0, 0, s.screen.Metrics().clientWidth, s.screen.Metrics().textAreaTop);
  }
};

// A grid is drawn if 4 x scale < step and it does not need too many columns. The column counts
// below come from 1.2 times the window's width in units: 640 x 2 x 1.2 / 10 = 154 and 640 x 2 x
// 1.2 / 21 = 73.
TEST(GridTest, DrawnOnlyWhenItsPointsAreMoreThanFourPixelsApart) {
  struct Case {
    int width;
    double scale, step;
    bool drawn;
  } cases[] = {
      {200, 3, 13, true},                         // 4.3 pixels apart
      {200, 3, 12, false},                        // 4 x 3 = 12 is not less than 12
      {200, 3, 10, false},  {640, 2, 10, false},  // 5 pixels apart, but 154 columns: too wide
      {640, 2, 21, true},                         // 73 columns
      {200, 3, -13, false}, {200, 3, 0, false},
  };
  for (const Case& c : cases) {
    GridScreen f("", {c.width, 300});
    f.views.Current().scaleX = f.views.Current().scaleY = c.scale;
    f.cursor().SetGridStep(c.step);
    f.cursor().DrawGrid(15);
    // The threshold of 100 is far from both outcomes: a grid that is drawn has thousands of
    // points, one that is refused has none.
    EXPECT_EQ(f.Lit() > 100, c.drawn) << c.width << " " << c.scale << " " << c.step;
  }
}

TEST(GridTest, PointsLieOnTheGridOfThePlane) {
  GridScreen f;
  f.cursor().SetGridStep(13);
  // The shift takes the plane's origin off the window's centre, so a grid laid out from the window
  // instead of the plane would miss the multiples of 13.
  f.views.Current().offX = 5;
  f.cursor().DrawGrid(15);
  const View& view = f.views.Current();
  // The points are counted because a blank window would pass every distance check in the loop.
  int points = 0;
  for (int y = 2; y < 243; ++y)
    for (int x = 2; x < 199; ++x) {
      if (f.s.ColourAt(x, y) != 15) continue;
      ++points;
      // Client (x, y) is window pixel (x - 2, y - 2); within a pixel of a multiple of 13.
      const PlanarPoint uv = view.UnprojectPlanar(x - 2, y - 2);
      // At 3 units per pixel the tolerance of 3 is one pixel. For u = 27 the nearest multiple is
      // 13 x 2 = 26, a distance of 1.
      EXPECT_LE(std::abs(uv.u - 13 * std::round(uv.u / 13)), 3) << x << "," << y;
      EXPECT_LE(std::abs(uv.v - 13 * std::round(uv.v / 13)), 3) << x << "," << y;
    }
  // 200 x 243 pixels of 3 units: about 46 x 56 points of 13 units.
  EXPECT_GT(points, 40 * 50);
}

// Drawing in colour 15 twice must restore the window, which is how callers erase the grid. XOR
// with colour 0 would change nothing, so that colour has to overwrite: on a ground of colour 12 it
// must leave as many black pixels as the first grid had lit.
TEST(GridTest, XorDrawsAndErasesColourZeroPaintsBlack) {
  GridScreen f;
  f.cursor().SetGridStep(13);
  const platform::Framebuffer empty = f.s.window.Pixels();
  f.cursor().DrawGrid(15);
  const int lit = f.Lit();
  f.cursor().DrawGrid(15);
  EXPECT_TRUE(f.DrawingAreaEquals(empty));
  f.s.device.SetViewport(0, 0, 200, 243);
  f.s.device.SetColour(12);
  for (int y = 0; y < 243; ++y)
    f.s.device.Line(-1, static_cast<int16_t>(y), 201, static_cast<int16_t>(y));
  // The fill used a viewport of its own; the drawing interior has to be selected again before the
  // grid is drawn.
  f.s.screen.SelectDrawingInterior();
  f.cursor().DrawGrid(0);
  EXPECT_EQ(f.s.Count(0, 2, 2, 199, 241), lit);
}

TEST(GridTest, AWaitingKeyStopsTheGridAfterTheColumn) {
  GridScreen f("text ab\n");
  f.cursor().SetGridStep(13);
  // Taking 'a' leaves 'b' waiting when DrawGrid starts. The grid may look at that key but not
  // consume it, so the last line can still read it.
  EXPECT_EQ(f.s.device.ReadKey(), 'a');
  f.cursor().DrawGrid(15);
  // The first column lies in the margin left of the window; the whole grid has thousands.
  EXPECT_EQ(f.Lit(), 0);
  EXPECT_EQ(f.s.device.ReadKey(), 'b');
}

TEST(GridTest, PlaneFrameOutlinesAQuarterOfTheWindowInXor) {
  ViewScreen f("");
  f.views.SelectLayout(1);
  Cursor& cursor = f.views.Pointer();
  const platform::Framebuffer empty = f.s.window.Pixels();
  cursor.DrawPlaneFrame();
  EXPECT_TRUE(f.DrawingAreaEquals(empty)) << "off at first";
  cursor.SetPlaneFrameOn(true);
  cursor.DrawPlaneFrame();
  // x = 640 / 8 = 80, y = 0.707 x = 56.56 (57 pixels) around window pixel (319, 210), client (321,
  // 212).
  EXPECT_EQ(f.s.Count(15, 0, 0, 640, 424), 2 * 161 + 2 * 115 - 4);
  EXPECT_EQ(f.s.Count(15, 241, 155, 402, 156), 161);
  EXPECT_EQ(f.s.Count(15, 241, 155, 242, 270), 115);
  cursor.DrawPlaneFrame();
  EXPECT_TRUE(f.DrawingAreaEquals(empty));
}

// The box adds the plane's origin to the point, so x is 1 + 2.5 = 3.5, and prints four decimals in
// a field of ten characters. A second screen draws the expected text by hand, and the comparison
// starts at x = 0 to show that nothing left of the box changes.
TEST(CoordinatesTest, TheBoxAtTheRightShowsTheWorldPoint) {
  ViewScreen f("");
  Cursor& cursor = f.views.Pointer();
  cursor.Plane().origin = {1, 0, 0};
  cursor.ShowCoordinates({2.5, -3, 1234.56789});
  ViewScreen reference("");
  ui::TextScreen& screen = reference.s.screen;
  const ui::ScreenMetrics& m = screen.Metrics();
  // The box is 12 characters and 12 pixels wide: from x = 640 - 96.
  reference.s.device.SetViewport(544, m.textAreaTop, 640, 480);
  reference.s.device.ClearViewport();
  screen.FillRect(0, 0, 96, m.textAreaHeight);
  screen.DrawText("X=    3.5000", 1, m.RowBaseline(0), m.charHeight, m.charWidth);
  screen.DrawText("Y=   -3.0000", 1, m.RowBaseline(1), m.charHeight, m.charWidth);
  screen.DrawText("Z= 1234.5679", 1, m.RowBaseline(2), m.charHeight, m.charWidth);
  for (int y = m.textAreaTop; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(f.s.window.Pixels().At(x, y), reference.s.window.Pixels().At(x, y))
          << x << "," << y;
}

// The plane's origin becomes normal x depth = (0, -1, 0) x 5 = (0, -5, 0). The cursor then moves
// along the normal until it lies on the plane, which changes its y from 2 to -5 and keeps x and z.
TEST(PlaneCommandsTest, DepthMovesThePlaneAlongItsNormalAndDropsTheCursor) {
  ViewScreen f("text G\ntext 5\nkey Enter\n");
  Cursor& cursor = f.views.Pointer();
  cursor.Plane().axes = *StandardView(3);  // normal (0, -1, 0)
  cursor.SetPosition({1, 2, 3});
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(cursor.Plane().depth, 5);
  EXPECT_EQ(cursor.Plane().origin, (Vec3{0, -5, 0}));
  EXPECT_EQ(cursor.Position(), (Vec3{1, -5, 3}));
}

TEST(PlaneCommandsTest, CancelledDepthLeavesPlaneCursorGridAndFrame) {
  for (const char* cancel : {"key Esc", "text ["}) {
    ViewScreen f(std::string("text g\ntext 7\n") + cancel + "\n");
    f.views.SelectLayout(1);
    Cursor& cursor = f.views.Pointer();
    cursor.SetPlaneFrameOn(true);
    cursor.SetPosition({1, 2, 3});
    // The aids must be on the screen before the snapshot: a cancelled command that erased them in
    // XOR without drawing them again would then show up as a difference.
    f.views.DrawAids();
    const platform::Framebuffer before = f.s.window.Pixels();
    f.s.screen.ReadCommandKey();
    EXPECT_EQ(cursor.Plane().depth, 0);
    EXPECT_EQ(cursor.Plane().origin, (Vec3{0, 0, 0}));
    EXPECT_EQ(cursor.Position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(f.DrawingAreaEquals(before)) << cancel;
  }
}

TEST(PlaneCommandsTest, GridStepCommandSaysSetkaAndSetsTheSteps) {
  GridScreen f("text X\ntext 26\nkey Enter\n");
  f.cursor().SetGridOn(false);
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(f.cursor().GridStep(), 26);
  EXPECT_EQ(f.cursor().Steps().b, 26);
  EXPECT_TRUE(f.cursor().GridOn());
  EXPECT_GT(f.Lit(), 100) << "the new grid is drawn";
  EXPECT_TRUE(f.TextAreaShows({"SETKA"_cp, "SETKA 0"_cp, "SETKA 0"_cp}));
}

TEST(PlaneCommandsTest, GridStepCommandCancelledOrEmpty) {
  {
    GridScreen f("text x\ntext 26\nkey Esc\n");
    f.s.screen.ReadCommandKey();
    EXPECT_EQ(f.cursor().GridStep(), 10);
    EXPECT_EQ(f.Lit(), 0);
  }
  {
    // An empty entry confirms the old step and draws the grid again.
    GridScreen f("text x\nkey Enter\n");
    // A step of 13 is needed to see the redraw, since 10 units at scale 3 are too close to be
    // drawn. The cursor steps are set afterwards because SetGridStep changes them too; confirming
    // the entry must bring them from 2 back to 13.
    f.cursor().SetGridStep(13);
    f.cursor().SetCursorSteps(2);
    f.s.screen.ReadCommandKey();
    EXPECT_EQ(f.cursor().GridStep(), 13);
    EXPECT_EQ(f.cursor().Steps().a, 13);
    EXPECT_GT(f.Lit(), 100);
  }
}

// A negative grid step is stored as it is, but it does not reach the cursor steps, which keep
// their last positive value. A positive one sets both.
TEST(PlaneCommandsTest, StepsChangeOnlyForPositiveValues) {
  ViewScreen f("");
  Cursor& cursor = f.views.Pointer();
  cursor.SetCursorSteps(0);
  cursor.SetCursorSteps(-2);
  EXPECT_EQ(cursor.Steps().a, 10);
  cursor.SetGridStep(-3);
  EXPECT_EQ(cursor.GridStep(), -3);
  EXPECT_EQ(cursor.Steps().offered, 10);
  cursor.SetGridStep(0.5);
  EXPECT_EQ(cursor.Steps().c, 0.5);
}

}  // namespace
}  // namespace display
