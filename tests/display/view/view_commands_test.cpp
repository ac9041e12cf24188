// The view commands as a menu reaches them: zoom, turn and pan keys, fitting, the window groups
// and the hooks the views call.

#include "display/view/views.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "display/view/standard_views.h"
#include "view_fixture.h"

namespace display {
namespace {

using testing::MatrixNear;
using testing::ViewScreen;

// Builds the expected matrix with View::Rotate itself, so the tests that use it check which axis,
// sign and angle a key stands for, not the arithmetic of the rotation.
Matrix3 Rotated(int axis, double degrees, const Matrix3& m = kIdentity) {
  View view;
  view.matrix = m;
  const RotationStep r = RotationStep::Degrees(degrees);
  view.Rotate(axis, r.sine, r.cosine);
  return view.matrix;
}

// PgDn multiplies the scale by 1.5 and PgUp divides by it. The scale is in units per pixel, so a
// larger one shows more of the drawing. The result also goes into the current window's stored
// view, which is held in float.
TEST(ViewsTest, PageKeysZoomStoreTheWindowViewAndRedraw) {
  ViewScreen f("key PgDn\nkey PgUp\nkey PgUp\n");
  f.views.SelectLayout(4);
  View& view = f.views.Current();
  view.scaleX = 2;
  view.scaleY = 2;
  EXPECT_EQ(f.s.screen.ReadCommandKey(), 0);
  EXPECT_DOUBLE_EQ(view.scaleX, 3);
  EXPECT_FLOAT_EQ(f.views.Windows().At(4)->scaleX, 3);
  EXPECT_EQ(f.redrawLayouts.size(), 1u);

  f.views.SelectLayout(1);
  // Another PgUp would give 6.7e-6 and is refused, leaving the scale exactly as it was. From
  // 1.5e-5 the result is 1e-5, which is still accepted.
  view.scaleX = 1e-5;
  view.scaleY = 1e-5;
  EXPECT_EQ(f.s.screen.ReadCommandKey(), 0);
  EXPECT_EQ(view.scaleX, 1e-5);
  EXPECT_EQ(f.redrawLayouts.size(), 2u) << "redrawn even so";
  view.scaleX = 1.5e-5;
  EXPECT_EQ(f.s.screen.ReadCommandKey(), 0);
  EXPECT_DOUBLE_EQ(view.scaleX, 1e-5);
}

TEST(ViewsTest, ArrowsTurnOrPanAsTheModeAndStepSay) {
  // In turn mode the plain arrows turn and Ctrl with an arrow pans; in pan mode it is the other
  // way round. '<' and ',' turn by 5 and 15 degrees, '>' and '.' pan by an eighth and a quarter of
  // the window: 640 / 8 x 2 = 160 units for '>'. The keys that choose the mode count as presses
  // too.
  struct Case {
    const char* keys;
    int presses;  // command keys to read
    Matrix3 matrix;
    double offX, offY;
  } cases[] = {
      {"key Up\n", 1, Rotated(1, -15), 0, 0},
      {"key Down\n", 1, Rotated(1, 15), 0, 0},
      {"key Left\n", 1, Rotated(2, 15), 0, 0},
      {"key Right\n", 1, Rotated(2, -15), 0, 0},
      {"key Shift+Up\n", 1, Rotated(3, 15), 0, 0},
      {"key Shift+Right\n", 1, Rotated(3, -15), 0, 0},
      {"key Ctrl+Left\n", 1, kIdentity, 320, 0},  // a quarter of 640 at scale 2
      {"key Ctrl+Up\n", 1, kIdentity, 0, -210},   // 423 div 4 at scale 2
      {"text <\nkey Up\n", 2, Rotated(1, -5), 0, 0},
      {"text <\ntext ,\nkey Up\n", 3, Rotated(1, -15), 0, 0},
      {"text .\nkey Right\n", 2, kIdentity, -320, 0},
      {"text .\nkey Down\n", 2, kIdentity, 0, 210},
      {"text >\nkey Left\n", 2, kIdentity, 160, 0},
      {"text .\nkey Ctrl+Up\n", 2, Rotated(1, -15), 0, 0},
      {"text .\nkey Shift+Left\n", 2, Rotated(3, 15), 0, 0},
  };
  for (const Case& c : cases) {
    ViewScreen f(c.keys);
    f.views.SelectLayout(1);
    View& view = f.views.Current();
    view.scaleX = view.scaleY = 2;
    for (int i = 0; i < c.presses; ++i) f.s.screen.ReadCommandKey();
    EXPECT_TRUE(MatrixNear(view.matrix, c.matrix, 1e-12)) << c.keys;
    EXPECT_DOUBLE_EQ(view.offX, c.offX) << c.keys;
    EXPECT_DOUBLE_EQ(view.offY, c.offY) << c.keys;
  }
}

// Four steps of 15 degrees turn the view by 60 degrees and four opposite ones turn it back. The
// check halfway shows that the view did move, and the tolerance at the end leaves room for
// rounding only.
TEST(ViewsTest, FourUpThenFourDownGiveTheStartMatrixBack) {
  ViewScreen f("key Up Up Up Up\nkey Down Down Down Down\n");
  f.views.LoadView(ViewStoreKind::kStandard, 4);
  for (int i = 0; i < 4; ++i) f.s.screen.ReadCommandKey();
  EXPECT_FALSE(MatrixNear(f.views.Current().matrix, *StandardView(4), 0.1));
  for (int i = 0; i < 4; ++i) f.s.screen.ReadCommandKey();
  EXPECT_TRUE(MatrixNear(f.views.Current().matrix, *StandardView(4), 1e-12));
  EXPECT_EQ(f.redrawLayouts.size(), 8u);
}

// With the default hooks, a command that needs a missing procedure shows its name and waits for a
// key, which the 'q' lines supply. The fit meets two such hooks, so it needs two keys, and the
// message of the second one is left on the screen.
TEST(ViewsTest, UnsetHooksNameThemselves) {
  struct Case {
    const char* keys;
    const char* message;
  } cases[] = {
      {"key Ctrl+D\ntext q\n", "Не определена процедура WID_DELLAST"},
      {"text R\ntext q\n", "Не определена процедура WID_RIS"},
      {"key Ctrl+Z\ntext q\n", "Не определена процедура CTRL_Z"},
      // The fit asks for the extent, then redraws.
      {"text b\ntext q\ntext q\n", "Не определена процедура WID_RIS"},
  };
  for (const Case& c : cases) {
    ViewScreen f(c.keys, {640, 480}, ViewScreen::Hooks::kDefaults);
    const uint8_t result = f.s.screen.ReadCommandKey();
    EXPECT_TRUE(f.TextAreaShows({text::Utf8ToCp866(c.message)})) << c.keys;
    EXPECT_FALSE(f.s.device.KeyWaiting()) << "each waited for its key: " << c.keys;
    // Ctrl+Z still reaches the caller as its own code, 26, while the other commands report '0'.
    EXPECT_EQ(result, std::string(c.keys).starts_with("key Ctrl+Z") ? 26 : '0');
  }
}

TEST(ViewsTest, UnsetExtentLeavesTheUnitScaleAroundTheOrigin) {
  ViewScreen f("text q\ntext q\n", {640, 480}, ViewScreen::Hooks::kDefaults);
  // Scale and shift start at 9 so that values the fit did not touch would be noticed. The two keys
  // of the script answer the extent hook and the redraw hook.
  f.views.Current().scaleX = 9;
  f.views.Current().offX = 9;
  f.views.FitAll();
  EXPECT_EQ(f.views.Current().scaleX, f.views.Current().aspect);
  EXPECT_EQ(f.views.Current().offX, 0);
}

TEST(ViewsTest, OtherEditionHooksSayWhereTheFunctionIsAndPause) {
  // Both hooks are reached through member pointers, so they are held to the same message and the
  // same pause of at least half a second on the screen's clock.
  for (const auto hook : {&ViewHookSet::otherEdition1, &ViewHookSet::otherEdition2}) {
    ViewScreen f("");
    (f.views.hooks.*hook)();
    EXPECT_TRUE(f.TextAreaShows({"Реализовано в другой версии программы"_cp}));
    EXPECT_GE(f.s.clock.elapsed_ms(), 500);
  }
}

// Calling the hook twice must restore the empty window, because the aids are drawn in XOR and the
// second call erases what the first one drew.
TEST(ViewsTest, RebuildHookFirstDrawsTheAidsInXor) {
  ViewScreen f("");
  const platform::Framebuffer empty = f.s.window.Pixels();
  f.views.hooks.ctrl_n();
  EXPECT_FALSE(f.DrawingAreaEquals(empty));
  // The axes icon stands at (50, height - 50) of the drawing interior.
  const int y = f.views.Current().window.height - 50 + 2;
  EXPECT_GT(f.s.Count(15, 40, y - 50, 110, y + 50), 40);
  f.views.hooks.ctrl_n();
  EXPECT_TRUE(f.DrawingAreaEquals(empty));
}

// Both keys rebuild and then redraw, but only Ctrl+Q flips the switch of the aids. A counter
// replaces the rebuild hook, so three keys must give three rebuilds and three redraws.
TEST(ViewsTest, CtrlNAndCtrlQRebuildThenRedraw) {
  ViewScreen f("key Ctrl+N\nkey Ctrl+Q\nkey Ctrl+Q\n");
  int rebuilds = 0;
  f.views.hooks.ctrl_n = [&rebuilds] { ++rebuilds; };
  f.s.screen.ReadCommandKey();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_FALSE(f.views.AidsSwitch());
  f.s.screen.ReadCommandKey();
  EXPECT_TRUE(f.views.AidsSwitch());
  f.s.screen.ReadCommandKey();
  EXPECT_FALSE(f.views.AidsSwitch());
  EXPECT_EQ(rebuilds, 3);
  EXPECT_EQ(f.redrawLayouts.size(), 3u);
}

// Changing the group draws each of its windows and ends in the first one. Ctrl+R and Ctrl+B go
// through the current group and then return to the starting window, which is drawn once more: from
// 5, Ctrl+B gives 4, 5, 6, 7 and 5 again, with one extent for each fit. 'B' fits the current
// window alone.
TEST(ViewsTest, WindowGroupCommands) {
  struct Case {
    const char* key;
    int from;
    std::vector<int> redraws;
    int layout;
    int extents;
  } cases[] = {
      {"text !\n", 3, {1}, 1, 0},          {"text @\n", 1, {2, 3}, 2, 0},
      {"text $\n", 2, {4, 5, 6, 7}, 4, 4}, {"key Ctrl+R\n", 3, {2, 3, 3}, 3, 0},
      {"key Ctrl+R\n", 1, {1, 1}, 1, 0},   {"key Ctrl+B\n", 5, {4, 5, 6, 7, 5}, 5, 5},
      {"text B\n", 6, {6}, 6, 1},
  };
  for (const Case& c : cases) {
    ViewScreen f(c.key);
    f.views.SelectLayout(c.from);
    f.views.Current().scaleX = 3;
    EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
    EXPECT_EQ(f.redrawLayouts, c.redraws) << c.key << " from " << c.from;
    EXPECT_EQ(f.views.Layout(), c.layout) << c.key << " from " << c.from;
    EXPECT_EQ(f.extents, c.extents) << c.key << " from " << c.from;
  }
}

// The view is both stored for window 3, which is being left, and carried over into the single
// window; only the window's size changes.
TEST(ViewsTest, SingleWindowCommandKeepsTheWindowsView) {
  ViewScreen f("text !\n");
  f.views.SelectLayout(3);
  f.views.Current().scaleX = 3;
  f.s.screen.ReadCommandKey();
  EXPECT_EQ(f.views.Windows().At(3)->scaleX, 3);
  EXPECT_EQ(f.views.Current().scaleX, 3);
  EXPECT_EQ(f.views.Current().window.width, 640);
}

TEST(ViewsTest, FourWindowsShowPlanAndElevationsEachFittedToThePicture) {
  ViewScreen f("text $\n");
  // The scale of 4 stored for window 5 and the current scale of 3 are both set beforehand: the
  // command must replace the first by a fit and keep the second as the view of window 1.
  f.views.Windows().At(5)->scaleX = 4;
  f.views.Current().scaleX = 3;
  f.s.screen.ReadCommandKey();
  for (int n = 4; n <= 7; ++n) {
    // Windows 4, 5 and 6 take standard views 1, 2 and 3, and window 7 takes view 4. The stored
    // matrices are in float, hence a tolerance of 1e-7.
    EXPECT_TRUE(
        MatrixNear(f.views.Windows().At(n)->Matrix(), *StandardView(n == 7 ? 4 : n - 3), 1e-7))
        << n;
    // The box lies inside the window with room to spare, and fills most of one of its sides.
    f.views.LoadView(ViewStoreKind::kWindow, n);
    const View seen = f.views.Current();
    // The limits start far outside the window and the wrong way round, so the first corner
    // replaces all four.
    int xmin = 1 << 20, xmax = -(1 << 20), ymin = 1 << 20, ymax = -(1 << 20);
    for (const Vec3& corner : testing::BoxCorners()) {
      const Pixel p = seen.Project(corner);
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
    const int w = seen.window.width, h = seen.window.height;
    // The smallest of the four margins must be 4 pixels or more, so the box is cut off at no side.
    EXPECT_GE(std::min({xmin, ymin, w - xmax, h - ymax}), 4) << n;
    EXPECT_GT(std::max(static_cast<double>(xmax - xmin) / w, static_cast<double>(ymax - ymin) / h), 0.85) << n;
  }
  f.views.LoadView(ViewStoreKind::kWindow, 4);
  EXPECT_EQ(f.views.Windows().At(1)->scaleX, 3) << "the single window's view was kept";
  EXPECT_TRUE(MatrixNear(f.views.Current().matrix, kIdentity, 1e-7));
}

TEST(ViewsTest, FitAllFitsTheExtentAndKeepsItAsTheWindowsView) {
  ViewScreen f("text B\n");
  f.views.SelectLayout(1);
  f.s.screen.ReadCommandKey();
  const View& view = f.views.Current();
  // The box is 100 x 60 in the plan, 105 wide with its margin: the width decides in a 640 x 423
  // window.
  EXPECT_DOUBLE_EQ(view.scaleY, 105.0 / 633 / view.aspect);
  EXPECT_DOUBLE_EQ(view.offX, 50);
  EXPECT_DOUBLE_EQ(view.offY, 30);
  EXPECT_FLOAT_EQ(f.views.Windows().At(1)->scaleX, static_cast<float>(view.scaleX));
}

TEST(ViewsTest, ResetPlaneCommandTakesTheScreenPlaneThroughTheOrigin) {
  ViewScreen f("text e\n");
  Cursor& cursor = f.views.Pointer();
  cursor.Plane().depth = 4;
  cursor.Plane().origin = {0, 0, 4};
  cursor.SetPosition({1, 2, 3});
  // The command takes the plane's axes from the current view, so the view has to be loaded before
  // the key is read. Depth and origin were set to other values to make their reset visible.
  f.views.LoadView(ViewStoreKind::kStandard, 3);
  f.s.screen.ReadCommandKey();
  EXPECT_TRUE(MatrixNear(cursor.Plane().axes, *StandardView(3), 0));
  EXPECT_EQ(cursor.Plane().origin, (Vec3{0, 0, 0}));
  EXPECT_EQ(cursor.Plane().depth, 0);
  EXPECT_EQ(cursor.Position(), (Vec3{1, 0, 3})) << "dropped onto the plane y = 0";
  EXPECT_EQ(f.redrawLayouts.size(), 1u);
}

// The corners may be given in either order. Esc at either corner gives up the zoom, and so does a
// right click, which ends the pick as Enter does instead of supplying a corner.
TEST(ViewsTest, ZoomWindowFitsTheTwoCornersOrChangesNothing) {
  struct Case {
    const char* keys;
    bool zoomed;
  } cases[] = {
      {"text Z\nmouse left 102 52\nmouse left 302 252\n", true},
      {"text Z\nmouse left 302 252\nmouse left 102 52\n", true},
      {"text Z\nkey Esc\n", false},
      {"text Z\nmouse left 102 52\nkey Esc\n", false},
      {"text Z\nmouse left 102 52\nmouse right 302 252\n", false},
  };
  for (const Case& c : cases) {
    ViewScreen f(c.keys);
    f.views.SelectLayout(1);
    View& view = f.views.Current();
    view.scaleX = view.scaleY = 2;
    // A copy is needed here, since view is a reference to the current view and changes with the
    // command.
    const View before = view;
    // Client pixels (102, 52) and (302, 252) are window pixels (100, 50) and (300, 250).
    const PlanarPoint a = before.UnprojectPlanar(100, 50);
    const PlanarPoint b = before.UnprojectPlanar(300, 250);
    EXPECT_EQ(f.s.screen.ReadCommandKey(), '0') << c.keys;
    if (c.zoomed) {
      View expected = before;
      // v grows upwards while rows grow downwards, so the lower corner b gives the smaller v. At
      // scale 2 around pixel (319, 210), u runs from -438 to -38 and v from -80 to 320, which puts
      // the new centre at (-238, 120).
      expected.FitRectangle({a.u, b.v, b.u, a.v});
      EXPECT_DOUBLE_EQ(view.scaleX, expected.scaleX) << c.keys;
      EXPECT_DOUBLE_EQ(view.offX, (a.u + b.u) / 2) << c.keys;
      EXPECT_DOUBLE_EQ(view.offY, (a.v + b.v) / 2) << c.keys;
      EXPECT_EQ(f.redrawLayouts.size(), 1u) << c.keys;
    } else {
      EXPECT_EQ(view.scaleX, 2) << c.keys;
      EXPECT_EQ(view.offX, 0) << c.keys;
      EXPECT_TRUE(f.redrawLayouts.empty()) << c.keys;
    }
  }
}

// Codes that are no view command are dropped without a redraw. An unused cursor key still goes
// through the store and redraw step, which accounts for the single redraw.
TEST(ViewsTest, UnknownKeysDoNothing) {
  ViewScreen f("");
  const View before = f.views.Current();
  for (const int key : {0, 1, int{'A'}, int{'X'}, 200})
    f.views.ViewCommand(static_cast<uint8_t>(key));
  f.views.CursorKey(71);  // Home: nothing, though stored and redrawn
  EXPECT_TRUE(MatrixNear(f.views.Current().matrix, before.matrix, 0));
  EXPECT_EQ(f.views.Current().scaleX, before.scaleX);
  EXPECT_EQ(f.redrawLayouts.size(), 1u);
}

TEST(ViewsTest, TheScreenGetsItsHooksBackWhenTheViewsGo) {
  ui::testing::HeadlessScreen s("");
  ui::Prompts prompts(s.screen);
  {
    // The inner scope ends the life of the views while the screen and the prompts they refer to
    // live on. The layout hook called afterwards must no longer lead to the destroyed object.
    Views views(s.screen, prompts);
    views.Initialise();
    views.SelectLayout(5);
  }
  s.screen.hooks.selectLayout(3);
  EXPECT_EQ(s.screen.Window().left, 0) << "the screen's own single window";
}

}  // namespace
}  // namespace display
