// A small frame drawn through the shape renderer in standard view 4 and written into PNG files
// under <build>/screens/ for a person to look at: bars in bright colours, dashed ground lines in
// a dark one, load arrows, two shaded panels and labels with scripts, on the screen and as the
// echo of a pen plot with thick lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "base/code_page.h"
#include "objects/arrow.h"
#include "platform/media/png_file.h"
#include "shape_fixture.h"

namespace objects {
namespace {

using display::Vec3;
using testing::ShapeScene;

constexpr int kBars = 14;      // yellow
constexpr int kGround = 3;     // dark red, dashed
constexpr int kLoads = 12;     // red
constexpr int kTexts = 11;     // cyan
constexpr int kPanelRamp = 1;  // blue

// One drawing object: a shape in one colour, dashed when the colour is dark, as the object
// store draws it.
template <class Build>
void Object(ShapeScene& scene, int colour, Build build, int ramp = 0) {
  scene.s.device.SetColour(colour);
  scene.s.device.SetLineStyle(colour < 8, 0, 1);
  scene.s.device.Shading().ramp = ramp;
  scene.buffer.BeginShape();
  build();
  scene.buffer.EndShape();
  scene.renderer.DrawShape();
  scene.s.device.Shading().ramp = 0;
}

void DrawFrame(ShapeScene& scene) {
  Object(scene, kGround, [&] {
    for (int i = -1; i <= 5; ++i) scene.Pieces({{i * 1.0, 0, -1}, {i * 1.0, 0, 4}});
  });
  Object(scene, kBars, [&] {
    for (double z : {0.0, 3.0}) scene.Polyline({{0, 0, z}, {0, 3, z}, {4, 3, z}, {4, 0, z}});
    scene.Pieces({{0, 3, 0}, {0, 3, 3}, {4, 3, 0}, {4, 3, 3}});
  });
  Object(
      scene, kBars,
      [&] {
        scene.buffer.StartPolyline();
        scene.Add({{0, 3, 0}, {4, 3, 0}, {4, 3, 3}, {0, 3, 3}});
        scene.buffer.PutSegment(scene.buffer.SegmentCount(), 1, 4, kBars);
        scene.buffer.StartPolyline();
        scene.Add({{0, 0, 3}, {0, 3, 3}, {4, 0, 3}});
        scene.buffer.PutSegment(scene.buffer.SegmentCount(), 5, 3, kBars);
      },
      kPanelRamp);
  Object(scene, kLoads, [&] {
    AddArrow(scene.buffer, {0, 4.5, 0}, {0, 3, 0});
    AddArrow(scene.buffer, {4, 4.5, 3}, {4, 3, 3});
    AddArrow(scene.buffer, {-1.5, 3, 0}, {0, 3, 0});
  });
  Object(scene, kTexts, [&] {
    scene.Label("P\\1\\=10 kN"_cp, {0.2, 4.6, 0}, {2.2, 4.6, 0}, {0.2, 4.85, 0});
    scene.Label("M|2|"_cp, {4.2, 4.6, 3}, {4.8, 4.6, 3}, {4.2, 4.85, 3});
    scene.Label("Рама"_cp, {1, 0.2, 0}, {2.6, 0.2, 0}, {1, 0.6, 0});
  });
}

class ShapeScreensTest : public ::testing::TestWithParam<platform::Size> {
 protected:
  std::string Shot(const std::string& what) const {
    return std::string(SCREENS_DIR) + "/" + what + "_" + std::to_string(GetParam().width) + "x" +
           std::to_string(GetParam().height) + ".png";
  }
};

TEST_P(ShapeScreensTest, FrameInStandardView4) {
  std::filesystem::create_directories(SCREENS_DIR);
  ShapeScene scene("", GetParam());
  scene.StandardView(4);
  scene.view.FitRectangle(scene.renderer.PictureExtent([&] { DrawFrame(scene); }));
  DrawFrame(scene);
  platform::WritePng(scene.s.window.Pixels(), Shot("shapes_view4"));

  EXPECT_GT(scene.Count(kBars), 100);
  EXPECT_GT(scene.Count(kLoads), 50);
  EXPECT_GT(scene.Count(kTexts), 50);
  EXPECT_GT(scene.Count(kGround), 50);
  int panel = 0;  // shades of the blue ramp
  for (int i = 80; i < 144; ++i) panel += scene.Count(i);
  EXPECT_GT(panel, 1000);
  // The fitted picture stays inside the window: the outermost arrow tail is on screen.
  EXPECT_TRUE(scene.view.InWindow(scene.view.Project({-1.5, 3, 0})));
}

TEST_P(ShapeScreensTest, PenPlotEchoWithThickLines) {
  std::filesystem::create_directories(SCREENS_DIR);
  ShapeScene scene("", GetParam());
  scene.StandardView(4);
  scene.view.FitRectangle(scene.renderer.PictureExtent([&] { DrawFrame(scene); }));
  // Passes a pixel apart, so that the thickness shows in the echo.
  scene.renderer.pens.passOffset = static_cast<float>(scene.view.scaleX);
  scene.renderer.pens.thickness[kBars] = 2;
  scene.renderer.pens.thickness[kLoads] = 1;
  std::ostringstream file;
  scene.renderer.SetPlotFile(&file);
  scene.renderer.SetMode(OutputMode::kPenPlot);
  DrawFrame(scene);
  scene.renderer.SetMode(OutputMode::kScreen);
  platform::WritePng(scene.s.window.Pixels(), Shot("shapes_plot_view4"));

  // Every line of the file is a plot point; every path starts with a pen of its colour.
  std::istringstream lines(file.str());
  std::string line;
  int points = 0;
  while (std::getline(lines, line)) {
    ++points;
    ASSERT_EQ(line.back(), '\r') << line;
    std::istringstream fields(line);
    double u, v;
    int pen;
    ASSERT_TRUE(fields >> u >> v >> pen) << line;
    EXPECT_TRUE(pen == 0 || pen == kBars || pen == kLoads || pen == kTexts || pen == kGround) << line;
  }
  EXPECT_GT(points, 200);
  // The thick bars cover more pixels in the echo than the thin screen drawing did.
  ShapeScene thin("", GetParam());
  thin.view = scene.view;
  DrawFrame(thin);
  EXPECT_GT(scene.Count(kBars), thin.Count(kBars) * 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShapeScreensTest,
                         ::testing::Values(platform::Size{640, 480}, platform::Size{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace objects
