// DrawShape in its four output modes, on the headless screen.

#include "objects/shape_renderer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "base/io_error.h"
#include "objects/arrow.h"
#include "plot_recorder.h"
#include "shape_fixture.h"

namespace objects {
namespace {

using display::Vec3;
using testing::ExpectPoints;
using testing::PlotRecorder;
using testing::ShapeScene;

class ShapeRendererTest : public ::testing::Test {
 protected:
  ShapeRendererTest() { scene.PlanView(); }
  // The buffer asks the device for the colour through a callback, so the colour is set before the
  // shape is begun.
  void Begin(int colour) {
    scene.s.device.SetColour(colour);
    scene.buffer.BeginShape();
  }

  ShapeScene scene;
  // Both references point into scene, which must stay declared ahead of them because members are
  // initialised in declaration order.
  ShapeRenderer& renderer = scene.renderer;
  storage::PagedBuffer& buffer = scene.buffer;
};

TEST_F(ShapeRendererTest, PenPlotWritesThePlotFileAndEchoesOnTheScreen) {
  std::ostringstream file;
  renderer.SetPlotFile(&file);
  Begin(12);
  scene.Polyline({{0, 0, 0}, {10, 20, 5}});
  buffer.EndShape();
  renderer.SetMode(OutputMode::kPenPlot);
  renderer.DrawShape();
  // The plan view drops z, so (10, 20, 5) is written as 10.00 20.00. The first point carries the
  // pen, and the second has 0 because the line is drawn on to it.
  EXPECT_EQ(file.str(), " 0.00  0.00 12\r\n10.00 20.00 0\r\n");
  EXPECT_EQ(renderer.pens.currentPen, 12);
  // The screen drawing and the echo of the plot cover the same pixels.
  const display::Pixel end = scene.view.Project({10, 20, 5});
  EXPECT_EQ(scene.At(end), scene.palette[12]);
  // The longer axis sets the pixel count: 20 steps and the starting pixel make 21, and an echo
  // beside the drawing would add to it.
  EXPECT_EQ(scene.Count(12), 21);
}

TEST_F(ShapeRendererTest, PlotWithoutAFileIsAnIoError) {
  Begin(12);
  scene.Polyline({{0, 0, 0}, {10, 0, 0}});
  buffer.EndShape();
  renderer.SetMode(OutputMode::kPenPlot);
  EXPECT_THROW(renderer.DrawShape(), base::IoError);
}

// With the recorder as plot hook no plot file is needed. The polyline of one point becomes a
// diamond whose marker size of 1 is added in view units, so u = 1.414 gives corners at 0.414 and
// 2.414; the piece then follows as a path of its own.
TEST_F(ShapeRendererTest, PlotShapeTakesViewCoordinatesOfEverySection) {
  scene.StandardView(4);
  PlotRecorder recorder;
  renderer.plotPoint = recorder.Hook();
  Begin(9);
  scene.Polyline({{1, 0, 1}});  // one point: u = 2c, v = 0
  scene.Pieces({{0, 0, 0}, {0, 1, 0}});
  buffer.EndShape();
  renderer.SetMode(OutputMode::kPenPlot);
  renderer.DrawShape();
  const double u = 2 * 0.7071068, c = 0.7071068;
  ExpectPoints(recorder.points,
               {{u - 1, 0, 9}, {u, -1, 0}, {u + 1, 0, 0}, {u, 1, 0}, {u - 1, 0, 0}, {0, 0, 9}, {0, c, 0}});
}

// Pen 0 in a plot point means drawing on from the last one, so a path in colour 0 would have no
// mark for its start.
TEST_F(ShapeRendererTest, ColourZeroIsNotPlotted) {
  PlotRecorder recorder;
  renderer.plotPoint = recorder.Hook();
  Begin(0);
  scene.Polyline({{0, 0, 0}, {10, 0, 0}});
  buffer.EndShape();
  renderer.SetMode(OutputMode::kPenPlot);
  renderer.DrawShape();
  EXPECT_TRUE(recorder.points.empty());
}

TEST_F(ShapeRendererTest, CoordinateFileModeHandsTheShapeToItsWriter) {
  int penSeen = -1;
  // The writer gets no arguments and reads the pen from the renderer, so currentPen must be set
  // before the call; -1 would show that it was not called.
  renderer.writeShape3d = [&] { penSeen = renderer.pens.currentPen; };
  Begin(6);
  scene.Polyline({{0, 0, 0}, {10, 0, 0}});
  buffer.EndShape();
  renderer.SetMode(OutputMode::kCoordinateFile);
  renderer.DrawShape();
  EXPECT_EQ(penSeen, 6);
  EXPECT_EQ(scene.Count(6), 11);
}

TEST(ShapeRendererHooks, MissingCoordinateWriterNamesItselfAndWaitsForAKey) {
  ShapeScene scene("text x");
  scene.renderer.SetMode(OutputMode::kCoordinateFile);
  scene.buffer.BeginShape();
  scene.renderer.DrawShape();
  // The script supplies a single key, so none waiting shows that the default writer took it.
  EXPECT_FALSE(scene.s.device.KeyWaiting());
  // The message is in the text area.
  EXPECT_GT(scene.s.CountInTextArea(scene.s.screen.Scheme().text, 0, 0, 640, 30), 20);
}

TEST_F(ShapeRendererTest, ExtentOfLabelsAndPoints) {
  const auto shapes = [&] {
    Begin(15);
    scene.Label("AB", {1, 1, 0}, {5, 1, 0}, {1, 3, 0});  // corners up to (5, 3)
    renderer.DrawShape();
    Begin(15);
    scene.Polyline({{-2, 0, 0}, {0, 2, 0}});
    buffer.EndShape();
    renderer.DrawShape();
  };
  // The extent gathers over both shapes: the polyline gives the minima -2 and 0, the label the
  // maxima 5 and 3.
  const display::ViewExtent e = renderer.PictureExtent(shapes);
  EXPECT_EQ(e.umin, -2);
  EXPECT_EQ(e.vmin, 0);
  EXPECT_EQ(e.umax, 5);
  EXPECT_EQ(e.vmax, 3);
  EXPECT_EQ(renderer.Mode(), OutputMode::kScreen);
  EXPECT_EQ(scene.Count(15), 0);  // nothing drawn while measuring
}

TEST_F(ShapeRendererTest, EmptyPictureHasTheExtentOfTheOriginNotTheLastOne) {
  Begin(15);
  scene.Polyline({{-2, 7, 0}, {4, 9, 0}});
  buffer.EndShape();
  // This result is dropped on purpose: it leaves an extent of -2 to 4 by 7 to 9 behind, which the
  // empty picture below must not inherit.
  renderer.PictureExtent([&] { renderer.DrawShape(); });
  const display::ViewExtent e = renderer.PictureExtent([] {});
  EXPECT_EQ(e.umin, 0);
  EXPECT_EQ(e.vmin, 0);
  EXPECT_EQ(e.umax, 0);
  EXPECT_EQ(e.vmax, 0);
}

// The exception passes through to the caller, but the mode is put back first; otherwise later
// shapes would be measured instead of drawn.
TEST_F(ShapeRendererTest, ExtentModeEndsWhenTheRedrawFails) {
  EXPECT_THROW(renderer.PictureExtent([] { throw std::runtime_error("redraw"); }), std::runtime_error);
  EXPECT_EQ(renderer.Mode(), OutputMode::kScreen);
}

TEST(ShapeRendererKeys, AWaitingKeyStopsTheDrawingAndLeavesSolidLines) {
  ShapeScene scene("text ab");
  scene.PlanView();
  EXPECT_EQ(scene.s.device.ReadKey(), 'a');  // "b" waits
  scene.s.device.SetColour(12);
  scene.s.device.SetLineStyle(true, 0, 1);
  scene.buffer.BeginShape();
  scene.Polyline({{0, 0, 0}, {100, 0, 0}});
  scene.Label("AB", {0, 10, 0}, {40, 10, 0}, {0, 30, 0});
  scene.buffer.EndShape();
  scene.renderer.DrawShape();
  EXPECT_EQ(scene.Count(12), 0);
  // Dashes were switched on before the shape, so an unbroken line here shows that the stopped
  // drawing still switched them off.
  scene.s.device.Line(0, 5, 21, 5);
  EXPECT_EQ(scene.Count(12), 20);
}

TEST_F(ShapeRendererTest, ShadedSurfaceKeepsTheShapeColourForWhatFollows) {
  Begin(12);
  buffer.StartPolyline();
  scene.Add({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  // Rewrites segment 1 in place: first point 1, kind 4, colour 12. Until then it is the plain
  // polyline that StartPolyline opened.
  buffer.PutSegment(1, 1, 4, 12);  // the quadrilateral kind
  scene.Polyline({{-20, -20, 0}, {-20, 20, 0}});
  buffer.EndShape();
  renderer.DrawShape();
  // The line from -20 to 20 has 41 pixels in the shape's colour, and the filled square of 0 to 10
  // each way has 11 * 11 = 121 in the shade, so neither colour spills into the other.
  EXPECT_EQ(scene.Count(12), 41);
  EXPECT_EQ(scene.Count(72), 121);
  EXPECT_EQ(scene.s.device.CurrentColour(), 12);
}

TEST_F(ShapeRendererTest, SectionsOnTheScreen) {
  Begin(10);
  scene.Polyline({{0, 0, 0}});                           // a diamond of 8 pixels and its centre
  scene.Pieces({{10, 0, 0}, {20, 0, 0}, {10, 10, 0}});  // one piece; the lone point joins nothing
  scene.Polyline({{30, 10, 0}, {40, 10, 0}});
  buffer.EndShape();
  renderer.DrawShape();
  EXPECT_EQ(scene.Count(10), 9 + 11 + 11);
  // This pixel lies midway between the lone point (10, 10) and the next section's start (30, 10),
  // so it would be lit if the two were joined.
  EXPECT_EQ(scene.At(scene.view.Project({20, 10, 0})), 0u);
}

TEST_F(ShapeRendererTest, LabelIsDrawnAlongItsProjectedBaseline) {
  Begin(14);
  scene.Label("I", {50, 50, 0}, {70, 50, 0}, {50, 70, 0});
  renderer.DrawShape();
  int ink = 0;
  for (int y = 0; y <= 20; ++y)
    for (int x = 0; x <= 20; ++x) ink += scene.At(scene.view.Project({50.0 + x, 50.0 + y, 0})) == scene.palette[14];
  EXPECT_GE(ink, 15);
  // The scanned square is the label's whole cell, edges included, so equal counts mean that no
  // stroke leaves it.
  EXPECT_EQ(ink, scene.Count(14));
}

// The choice starts at colour 15: three steps left reach 12, two up make its thickness 2, and the
// number typed next is the pass offset.
TEST(PenSetup, ThicknessPerColourThenThePassOffset) {
  ShapeScene scene("key left left left up up enter\ntext 0.5\nkey enter\nkey up enter\nkey esc");
  ShapeRenderer& renderer = scene.renderer;
  renderer.pens.markerSize = 3;
  renderer.pens.currentPen = 4;
  renderer.PenSetup();
  EXPECT_EQ(renderer.pens.thickness[12], 2);
  EXPECT_EQ(renderer.pens.thickness[15], 0);
  EXPECT_FLOAT_EQ(renderer.pens.passOffset, 0.5f);
  // Marker size and current pen go back to 1 and 15 whatever they held before, here 3 and 4, while
  // the thicknesses last from one setup to the next.
  EXPECT_EQ(renderer.pens.markerSize, 1);
  EXPECT_EQ(renderer.pens.currentPen, 15);
  // The choice starts at colour 15 again and a cancelled number keeps the offset.
  renderer.PenSetup();
  EXPECT_EQ(renderer.pens.thickness[15], 1);
  EXPECT_EQ(renderer.pens.thickness[12], 2);
  EXPECT_FLOAT_EQ(renderer.pens.passOffset, 0.5f);
}

// The head reaches back a quarter of the shaft and spreads an eighth to each side: a shaft of 4
// puts its ends at x = 3, 0.5 off the axis, and one of 8 puts them at y = 7, 1 off.
TEST(AddArrow, ShaftAndTwoCrossedHeadStrokes) {
  ShapeScene scene;
  scene.buffer.BeginShape();
  AddArrow(scene.buffer, {0, 0, 0}, {4, 0, 0});
  AddArrow(scene.buffer, {1, 1, 1}, {1, 9, 1});  // along Y: the head lies in planes of X and Z
  scene.buffer.EndShape();
  // Each arrow adds a shaft of 2 points and two head strokes of 3, running from one side over the
  // tip to the other: 3 segments and 8 points.
  ASSERT_EQ(scene.buffer.SegmentCount(), 6);
  ASSERT_EQ(scene.buffer.PointCount(), 16);
  const std::vector<stack::Triple> expected = {
      {0, 0, 0}, {4, 0, 0}, {3, 0, 0.5f}, {4, 0, 0}, {3, 0, -0.5f}, {3, -0.5f, 0}, {4, 0, 0}, {3, 0.5f, 0},
      {1, 1, 1}, {1, 9, 1}, {1, 7, 2},    {1, 9, 1}, {1, 7, 0},     {2, 7, 1},     {1, 9, 1}, {0, 7, 1}};
  // Points and segments are numbered from 1, hence the k - 1 into the vector.
  for (std::int16_t k = 1; k <= 16; ++k) {
    stack::Triple p;
    ASSERT_TRUE(scene.buffer.GetPoint(k, p));
    const stack::Triple& want = expected[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(p.x, want.x, 1e-6) << "point " << k;
    EXPECT_NEAR(p.y, want.y, 1e-6) << "point " << k;
    EXPECT_NEAR(p.z, want.z, 1e-6) << "point " << k;
  }
  for (std::int16_t k = 1; k <= 6; ++k) {
    storage::Segment s;
    ASSERT_TRUE(scene.buffer.GetSegment(k, s));
    // First points follow from the lengths 2, 3, 3 of each arrow: 1, 3, 6, then 9, 11, 14, so the
    // second arrow goes on in the same shape.
    EXPECT_EQ(s.first, k == 1 ? 1 : k == 2 ? 3 : k == 3 ? 6 : k == 4 ? 9 : k == 5 ? 11 : 14);
    EXPECT_EQ(s.kind, 1);
  }
}

}  // namespace
}  // namespace objects
