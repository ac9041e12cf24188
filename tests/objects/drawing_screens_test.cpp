// Drawings of every kind and of hatchings read from drawing files, fitted to the window and
// written into PNG files under <build>/screens/ for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "display/device/palette.h"
#include "drawing_fixture.h"
#include "platform/media/png_file.h"

namespace objects {
namespace {

using testing::DrawingScene;
using testing::Entry;

class DrawingScreensTest : public ::testing::TestWithParam<platform::Size> {
 protected:
  std::string Shot(const std::string& what) const {
    std::filesystem::create_directories(SCREENS_DIR);
    return std::string(SCREENS_DIR) + "/" + what + "_" + std::to_string(GetParam().width) + "x" +
           std::to_string(GetParam().height) + ".png";
  }
  // Reads the file, fits the picture into the window and redraws it.
  static void Show(DrawingScene& scene, const std::string& file) {
    scene.Read(file);
    scene.views.FitRectangle(scene.drawing.renderer.PictureExtent([&] { scene.store.RedrawObjects(); }));
    scene.views.Redraw();
  }
  static int Count(DrawingScene& scene, int colour) {
    const ui::DrawingWindow& w = scene.s.screen.Window();
    return scene.s.Count(colour, w.left + 1, w.top + 1, w.left + w.width - 1, w.top + w.height - 1);
  }
  // The colour at the pixel of a world point (off the grid's points, which are drawn in XOR).
  static int At(DrawingScene& scene, const display::Vec3& world) {
    const display::Pixel p = Client(scene, world);
    return scene.s.ColourAt(p.x, p.y);
  }
  // Whether the colour is at the point's pixel or next to it, as a line through it is drawn.
  static bool Near(DrawingScene& scene, const display::Vec3& world, int colour) {
    const display::Pixel p = Client(scene, world);
    return scene.s.Count(colour, p.x - 1, p.y - 1, p.x + 2, p.y + 2) > 0;
  }
  static display::Pixel Client(DrawingScene& scene, const display::Vec3& world) {
    const display::Pixel p = scene.views.Current().Project(world);
    const ui::DrawingWindow& w = scene.s.screen.Window();
    // The interior starts two pixels inside the window's corner.
    return {p.x + w.left + 2, p.y + w.top + 2};
  }
};

TEST_P(DrawingScreensTest, EveryKind) {
  std::ifstream in(std::string(EXAMPLES_DIR) + "/PLAN.SGA", std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(file.empty());
  DrawingScene scene("", GetParam());
  Show(scene, file);
  platform::WritePng(scene.s.window.Pixels(), Shot("drawing_every_kind"));

  const int scale = GetParam().width / 640;
  EXPECT_GT(Count(scene, 14), 600 * scale) << "the room's outline";
  EXPECT_GT(Count(scene, 9), 1500 * scale) << "its hatching";
  EXPECT_GT(Count(scene, 10), 250 * scale) << "the circle";
  EXPECT_GT(Count(scene, 13), 150 * scale) << "the half arc and its label";
  EXPECT_GT(Count(scene, 11), 250 * scale) << "the Bezier spline";
  EXPECT_GT(Count(scene, 2), 60 * scale) << "the cubic spline, dashed";
  EXPECT_GT(Count(scene, 6), 100 * scale) << "the leaning plane, dashed";
  EXPECT_GT(Count(scene, 15), 100 * scale) << "the points and the title";
  EXPECT_EQ(At(scene, {803, 697, 0}), 0) << "inside the circle";
  EXPECT_EQ(At(scene, {883, 883, 0}), 0) << "the hidden diagonal is not drawn";
  EXPECT_TRUE(Near(scene, {703, 153, 0}, 12)) << "on the line";
}

// A square with a round hole, a triangle, and a plane's hatching at step 0: one middle line.
std::string Hatchings() {
  std::string f = "hatchings\n";
  f += Entry(4, "1 14 0", {}, {"5", "0", "0", "0", "100", "0", "0", "100", "100", "0", "0", "100", "0", "0", "0", "0"});
  f += Entry(3, "1 14 0", {}, {"50", "50", "0", "1", "0", "0", "0", "1", "0", "25", "-6.2831852", "0", "60"});
  f += Entry(6, "1 9 0", {"1", "2"}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "5", "30"});
  f += Entry(4, "1 14 0", {}, {"4", "150", "0", "0", "250", "0", "0", "200", "100", "0", "150", "0", "0"});
  f += Entry(6, "1 12 0", {"4"}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "6", "90"});
  f += Entry(4, "1 14 0", {}, {"5", "300", "0", "0", "380", "0", "0", "380", "100", "0", "300", "100", "0", "300", "0", "0"});
  f += Entry(6, "1 10 0", {"6"}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "0", "0"});
  return f + "-1\n";
}

TEST_P(DrawingScreensTest, Hatchings) {
  DrawingScene scene("", GetParam());
  Show(scene, Hatchings());
  platform::WritePng(scene.s.window.Pixels(), Shot("drawing_hatchings"));

  EXPECT_GT(Count(scene, 9), 300) << "the square's lines at 30 degrees";
  EXPECT_EQ(At(scene, {53, 47, 0}), 0) << "nothing in the hole";
  EXPECT_GT(Count(scene, 12), 200) << "the triangle's vertical lines";
  // Step 0: a single line across the middle of the third outline.
  EXPECT_TRUE(Near(scene, {343, 50, 0}, 10));
  EXPECT_EQ(At(scene, {343, 33, 0}), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DrawingScreensTest,
                         ::testing::Values(platform::Size{640, 480}, platform::Size{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace objects
