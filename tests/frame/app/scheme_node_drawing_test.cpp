// The points the scheme drawing hands to the renderer at the nodes: load arrows and their
// threshold, moment symbols, the loads of the case shown.

#include <gtest/gtest.h>

#include <cmath>

#include "frame/app/shown_results.h"
#include "frame_builder.h"
#include "scheme_strokes.h"

namespace frame {
namespace {

using display::Vec3;
using solver::testing::FrameBuilder;
using testing::Arrows;
using testing::ExpectNear;
using testing::ExpectPoints;
using testing::kTolerance;
using testing::Lines;
using testing::RecordedShape;
using testing::SchemeRecorder;
using testing::Stroke;

TEST(SchemeNodeTest, ForceArrowsFromOneDrawingUnit) {
  struct Case {
    int direction;
    float force;
    float scale;
    bool arrow;
    Vec3 end;  // from the node at (1, 2, 3)
  } cases[] = {
      {1, 9.99f, 0.1f, false, {}},          // below 10 with the start scale: nothing
      {1, 10, 0.1f, true, {2, 2, 3}},       // exactly one unit
      {2, -9.99f, 0.1f, false, {}},
      {2, -50, 0.1f, true, {1, -3, 3}},
      {3, 25, 0.1f, true, {1, 2, 5.5}},
      {3, 0.5f, 0, false, {}},              // scale 0 is taken as 1
      {1, 3, 0, true, {4, 2, 3}},
  };
  for (const Case& c : cases) {
    FrameBuilder b(kSpaceFrame);
    b.Node(1, 2, 3);
    b.Load(1, c.direction, c.force);
    SchemeRecorder r(b.model());
    r.settings.forceScale = c.scale;
    r.Drawing().DrawNode(1);
    const std::vector<RecordedShape> shapes = r.Take();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].colour, kSchemeColour);
    ExpectPoints({{1, 2, 3}}, shapes[0].sections[0]);  // the node's point first
    const std::vector<Stroke> arrows = Arrows(shapes[0]);
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " force " << c.force);
    if (!c.arrow) {
      EXPECT_EQ(shapes[0].sections.size(), 1u);
      continue;
    }
    ASSERT_EQ(arrows.size(), 1u);
    ExpectNear({1, 2, 3}, arrows[0].from);
    ExpectNear(c.end, arrows[0].to);
    if (c.scale == 0) {
      EXPECT_EQ(r.settings.forceScale, 1.0f);  // written back
    }
  }
}

// The octagon about Z: size d = M * scale / 2, corners on a circle of about |d|, arrows on the
// sides that start at the axis points, running with the right-hand sense of the moment.
TEST(SchemeNodeTest, MomentSymbolOctagonTurnsWithTheMoment) {
  for (const float moment : {4000.0f, -4000.0f}) {
    FrameBuilder b(kSpaceFrame);
    b.Node(10, 20, 30);
    b.Load(1, 6, moment);  // Mz; d = +-2
    SchemeRecorder r(b.model());
    r.Drawing().DrawNode(1);
    const RecordedShape shape = r.Take().at(0);
    const std::vector<Stroke> arrows = Arrows(shape), lines = Lines(shape);
    ASSERT_EQ(arrows.size(), 4u);
    ASSERT_EQ(lines.size(), 4u);
    const double l = 2 / 1.414, m = 1.414 * l;
    const double turn = moment > 0 ? 1 : -1;
    // The first arrow leaves the X axis point towards the 45 degree corner on the side of the
    // turn; the first plain side goes on from there to the Y axis point.
    ExpectNear({10 + m, 20, 30}, arrows[0].from);
    ExpectNear({10 + l, 20 + turn * l, 30}, arrows[0].to);
    ExpectNear({10 + l, 20 + turn * l, 30}, lines[0].from);
    ExpectNear({10, 20 + turn * m, 30}, lines[0].to);
    for (const Stroke& s : arrows) {
      // Every side turns the same way about the centre.
      const double cross = (s.from.x - 10) * (s.to.y - 20) - (s.from.y - 20) * (s.to.x - 10);
      EXPECT_GT(cross * turn, 0);
      EXPECT_NEAR(std::hypot(s.from.x - 10, s.from.y - 20), m, kTolerance);
      EXPECT_EQ(s.from.z, 30);
    }
  }
}

TEST(SchemeNodeTest, MomentSymbolPlanesAndThreshold) {
  struct Case {
    int direction;   // 4, 5, 6: about X, Y, Z
    float moment;
    bool drawn;
    Vec3 firstCorner;  // the 0 degree point: along p of (p, q) = (Y, Z), (Z, X), (X, Y)
  } cases[] = {
      {4, 6000, true, {0, 3, 0}},
      {5, 6000, true, {0, 0, 3}},
      {6, 6000, true, {3, 0, 0}},
      {6, 1999, false, {}},  // d just below 1
      {4, -1999, false, {}},
  };
  for (const Case& c : cases) {
    FrameBuilder b(kSpaceFrame);
    b.Node(0, 0, 0);
    b.Load(1, c.direction, c.moment);
    SchemeRecorder r(b.model());
    r.Drawing().DrawNode(1);
    const RecordedShape shape = r.Take().at(0);
    const std::vector<Stroke> arrows = Arrows(shape);
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " moment " << c.moment);
    if (!c.drawn) {
      EXPECT_EQ(shape.sections.size(), 1u);
      continue;
    }
    ASSERT_EQ(arrows.size(), 4u);
    ExpectNear(c.firstCorner, arrows[0].from);
  }
}

TEST(SchemeNodeTest, LoadsOfTheCaseShown) {
  FrameBuilder b(kSpaceFrame);
  b.Node(0, 0, 0);
  b.model().nlc = 2;
  b.model().load(2, 1) = 100;
  SchemeRecorder r(b.model());
  r.Drawing().DrawNode(1);
  EXPECT_TRUE(Arrows(r.Take().at(0)).empty());
  b.model().currentLoadCase = 2;
  r.Drawing().DrawNode(1);
  ASSERT_EQ(Arrows(r.Take().at(0)).size(), 1u);
  b.model().currentLoadCase = 7;  // beyond the model's cases: the last one
  r.Drawing().DrawNode(1);
  EXPECT_EQ(Arrows(r.Take().at(0)).size(), 1u);
}

TEST(SchemeNodeTest, PlaneNodeForcesAndMoment) {
  FrameBuilder b(kPlaneFrame);
  b.Node(100, 50);
  b.Load(1, 1, -30);
  b.Load(1, 3, 6000);  // h = 3
  SchemeRecorder r(b.model());
  r.plane.origin.z = 7;
  r.Drawing().DrawNode(1);
  const RecordedShape shape = r.Take().at(0);
  ExpectPoints({{100, 50, 7}}, shape.sections[0]);
  const std::vector<Stroke> arrows = Arrows(shape), lines = Lines(shape);
  ASSERT_EQ(arrows.size(), 3u);
  ExpectNear({97, 50, 7}, arrows[0].to);
  ASSERT_EQ(lines.size(), 1u);
  ExpectNear({100, 53, 7}, lines[0].from);
  ExpectNear({100, 47, 7}, lines[0].to);
  // Counter-clockwise: left along the top, right along the bottom.
  ExpectNear({100, 53, 7}, arrows[1].from);
  ExpectNear({97, 53, 7}, arrows[1].to);
  ExpectNear({100, 47, 7}, arrows[2].from);
  ExpectNear({103, 47, 7}, arrows[2].to);
}

}  // namespace
}  // namespace frame
