// Pointing with the cursor: key steps and snapping, the mouse, the keys that end a pick, the
// grid, the plane frame and the plane and grid commands.

#include "display/view/cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/code_page.h"
#include "display/view/standard_views.h"
#include "platform/media/png_file.h"
#include "view_fixture.h"

namespace display {
namespace {

using testing::ViewScreen;

// The single window of 640 x 423 at 640 x 480, the plan at scale 1: the centre is window
// pixel (319, 210), client pixel (321, 212).
struct Picking : ViewScreen {
  explicit Picking(const std::string& script, platform::Size size = {640, 480})
      : ViewScreen(script, size) {
    views.SelectLayout(1);
  }
  Cursor& cursor() { return views.Pointer(); }
};

TEST(PickPointTest, KeysStepTheCursorAndSnapItToTheSteps) {
  struct Case {
    const char* keys;
    Vec3 start;
    Vec3 end;
  } cases[] = {
      {"key Right\n", {3, 4, 0}, {10, 0, 0}},
      {"key Left\n", {3, 4, 0}, {-10, 0, 0}},
      {"key Up\n", {3, 4, 0}, {0, 10, 0}},
      {"key Down Down\n", {3, 4, 0}, {0, -20, 0}},
      {"text +\ntext +\nkey Right\n", {0, 0, 0}, {160, 0, 0}},
      {"text =\nkey Right\n", {0, 0, 0}, {40, 0, 0}},
      {"text -\nkey Up\n", {0, 0, 0}, {0, 2.5, 0}},
      {"text _\ntext +\nkey Up\n", {0, 0, 0}, {0, 10, 0}},
      {"key Shift+Up\n", {0, 0, 0}, {0, 0, 10}},
      {"key Shift+Down\n", {4, 0, 3}, {0, 0, -10}},
      {"key End\n", {3, 4, 30}, {0, 0, 0}},
      // A step out of the window is refused: the cursor stays, unsnapped.
      {"key Right\n", {315, 4, 0}, {315, 4, 0}},
      {"key Down\n", {0, -208, 0}, {0, -208, 0}},
      {"text X\ntext 7\nkey Enter\nkey Right\n", {0, 0, 0}, {7, 0, 0}},
      {"text X\nkey Enter\nkey Right\n", {0, 0, 0}, {10, 0, 0}},
      {"text -\ntext X\ntext 7\nkey Esc\nkey Right\n", {0, 0, 0}, {2.5, 0, 0}},
  };
  for (const Case& c : cases) {
    Picking f(std::string(c.keys) + "key Space\n");
    const PickResult result = f.cursor().PickPoint(c.start);
    EXPECT_EQ(result.key, ' ') << c.keys;
    EXPECT_EQ(result.point, c.end) << c.keys;
    EXPECT_EQ(f.cursor().Position(), c.end) << c.keys;
  }
}

TEST(PickPointTest, StepsWornDownToNothingLeaveTheCursorWhereItIs) {
  Picking f("text -\nkey Right Up\nkey Space\n");
  f.cursor().SetCursorSteps(5e-324);  // the smallest step; a quarter of it is 0
  const PickResult result = f.cursor().PickPoint({0.5, 0.25, 0});
  EXPECT_EQ(result.point, (Vec3{0.5, 0.25, 0}));
}

TEST(PickPointTest, AKeyThatIsNoCommandHereEndsThePick) {
  struct Case {
    const char* keys;
    uint8_t key;
  } cases[] = {
      {"key Enter", 13},  {"key Esc", 27}, {"text [", '['}, {"text ]", ']'},
      {"text 7", '7'},    {"text E", 'E'}, {"text G", 'G'}, {"text ,", ','},
      {"text .", '.'},    {"text ;", ';'}, {"text <", '<'}, {"text >", '>'},
      {"key Ctrl+Z", 26}, {"text P", 'P'}, {"text k", 'k'}, {"text Ф", 'A'},
  };
  for (const Case& c : cases) {
    Picking f(std::string(c.keys) + "\n");
    const PickResult result = f.cursor().PickPoint({3, 4, 0});
    EXPECT_EQ(result.key, c.key) << c.keys;
    EXPECT_EQ(result.point, (Vec3{3, 4, 0})) << c.keys;
  }
}

TEST(PickPointTest, ViewCommandsWorkInsideThePick) {
  Picking f("key PgDn\nkey Ctrl+Left\ntext R\nkey Right\nkey Space\n");
  View& view = f.views.Current();
  const PickResult result = f.cursor().PickPoint({0, 0, 0});
  EXPECT_DOUBLE_EQ(view.scaleX, 1.5);
  EXPECT_DOUBLE_EQ(view.offX, 160 * 1.5) << "Ctrl-Left pans in either arrow mode";
  EXPECT_FLOAT_EQ(f.views.Windows().At(1)->scaleX, 1.5f);
  EXPECT_EQ(f.redrawLayouts.size(), 3u);
  EXPECT_EQ(result.point, (Vec3{10, 0, 0}));
}

TEST(PickPointTest, ACursorOutsideTheWindowStartsAtItsCentre) {
  Picking f("key Space\n");
  const PickResult result = f.cursor().PickPoint({5000, 0, 2});
  // Window pixel (320, 211) of the plan at scale 1, height 2 kept.
  EXPECT_EQ(result.point, (Vec3{1, -1, 2}));
}

TEST(PickPointTest, AClickTakesThePointUnderIt) {
  struct Case {
    const char* click;
    uint8_t key;
  } cases[] = {{"mouse left 400 150\n", ' '}, {"mouse right 400 150\n", 13}};
  for (const Case& c : cases) {
    Picking f(c.click);
    f.views.LoadView(ViewStoreKind::kStandard, 4);
    const PickResult result = f.cursor().PickPoint({0, 0, 0});
    EXPECT_EQ(result.key, c.key);
    // On the plan's plane z = 0, and seen at window pixel (398, 148).
    EXPECT_NEAR(result.point.z, 0, 1e-9);
    EXPECT_EQ(f.views.Current().Project(result.point), (Pixel{398, 148}));
    const Vec3 uvw = f.views.Current().ViewCoordinates(result.point);
    EXPECT_DOUBLE_EQ(f.cursor().ViewPosition().u, uvw.x);
    EXPECT_DOUBLE_EQ(f.cursor().ViewPosition().v, uvw.y);
  }
}

TEST(PickPointTest, MouseMovesKeepTheHeightAndTheWindow) {
  Picking f("mouse move 100 100\nmouse move 5000 5000\nkey Space\n");
  const PickResult result = f.cursor().PickPoint({0, 0, 6});
  // The pointer stays in the drawing area; the cursor at most at window pixel (640, 423).
  EXPECT_EQ(result.point.z, 6);
  const Pixel p = f.views.Current().Project(result.point);
  EXPECT_LE(p.x, 640);
  EXPECT_LE(p.y, 423);
  EXPECT_GT(p.x, 600);
  EXPECT_GT(p.y, 400);
}

TEST(PickPointTest, TheDrawnCursorSitsUnderThePointerAndGoesAway) {
  std::filesystem::create_directories(SCREENS_DIR);
  const std::string shot = std::string(SCREENS_DIR) + "/cursor_under_pointer.png";
  Picking f("mouse move 300 200\nscreenshot " + shot + "\nkey Space\n");
  const platform::Framebuffer before = f.s.window.Pixels();
  const PickResult result = f.cursor().PickPoint({0, 0, 0});
  EXPECT_EQ(f.views.Current().Project(result.point), (Pixel{298, 198}));
  EXPECT_TRUE(f.DrawingAreaEquals(before)) << "the cursor was erased";
  EXPECT_FALSE(f.s.window.captured());

  // In the picture the crosshair's dashed lines run along client row 200 and column 300.
  const platform::Framebuffer picture = platform::ReadPng(shot);
  const auto litIn = [&](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += picture.At(x, y) == platform::MakeRgb(255, 255, 255);
    return n;
  };
  EXPECT_GT(litIn(2, 200, 637, 200), 250);
  EXPECT_GT(litIn(300, 2, 300, 422), 150);
  EXPECT_LE(litIn(2, 195, 637, 195), 1);
  EXPECT_LE(litIn(2, 205, 637, 205), 1);
  EXPECT_LE(litIn(295, 2, 295, 422), 1);
  EXPECT_LE(litIn(305, 2, 305, 422), 1);
}

}  // namespace
}  // namespace display
