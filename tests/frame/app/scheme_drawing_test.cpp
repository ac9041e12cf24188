// The points the scheme drawing hands to the renderer: load arrows and their threshold, moment
// symbols, diagrams and their side, the deformed shape, panels, supports and hinges, and the
// items a damaged model carries.

#include <gtest/gtest.h>

#include <cmath>

#include "frame/app/shown_results.h"
#include "frame_builder.h"
#include "shape_recorder.h"

namespace frame {
namespace {

using display::Vec3;
using solver::testing::FrameBuilder;
using testing::RecordedSection;
using testing::RecordedShape;
using testing::SchemeRecorder;

constexpr double kTolerance = 1e-3;

void ExpectNear(const Vec3& expected, const Vec3& actual, const char* what = "") {
  EXPECT_NEAR(expected.x, actual.x, kTolerance) << what;
  EXPECT_NEAR(expected.y, actual.y, kTolerance) << what;
  EXPECT_NEAR(expected.z, actual.z, kTolerance) << what;
}

void ExpectPoints(const std::vector<Vec3>& expected, const RecordedSection& section) {
  ASSERT_EQ(section.points.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) ExpectNear(expected[k], section.points[k]);
}

// The arrows of a shape: an arrow is its shaft (two points) followed by two three-point head
// strokes ending at the shaft's end.
struct Stroke {
  Vec3 from, to;
};
std::vector<Stroke> Arrows(const RecordedShape& shape) {
  std::vector<Stroke> arrows;
  const auto& s = shape.sections;
  for (std::size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i].points.size() == 2 && s[i + 1].points.size() == 3 && s[i + 2].points.size() == 3 &&
        s[i + 1].points[1] == s[i].points[1] && s[i + 2].points[1] == s[i].points[1]) {
      arrows.push_back({s[i].points[0], s[i].points[1]});
      i += 2;
    }
  return arrows;
}
// The two-point sections that are no arrow shafts.
std::vector<Stroke> Lines(const RecordedShape& shape) {
  std::vector<Stroke> lines;
  const auto& s = shape.sections;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i + 2 < s.size() && s[i].points.size() == 2 && s[i + 1].points.size() == 3) {
      i += 2;
      continue;
    }
    if (s[i].points.size() == 2) lines.push_back({s[i].points[0], s[i].points[1]});
  }
  return lines;
}

// --- Nodes ---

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

// --- Bars ---

struct BarScene {
  explicit BarScene(const Variant& v) : b(v) {
    b.Node(0, 0, 0);
    b.Node(400, 0, 0);
    b.Bar(1, 2);
  }
  BarResult& result() { return b.model().loadCase(1).barResults[0]; }
  FrameBuilder b;
};

// The shape of a colour among those drawn.
const RecordedShape* ShapeOf(const std::vector<RecordedShape>& shapes, int colour) {
  for (const RecordedShape& s : shapes)
    if (s.colour == colour) return &s;
  return nullptr;
}

TEST(SchemeBarTest, ConstantMomentDrawsARectangleOnTheChosenSide) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    BarScene scene(*v);
    scene.result().mz = 20000;  // 20 units with the start moment scale, Q = 0
    SchemeRecorder r(scene.b.model());
    for (const float side : {1.0f, -1.0f}) {
      r.settings.diagramSide = side;
      r.Drawing().DrawBar(1);
      const std::vector<RecordedShape> shapes = r.Take();
      const RecordedShape* m = ShapeOf(shapes, kMomentColour);
      ASSERT_NE(m, nullptr);
      // The bar along X has its local y (the plane frame's normal) along global Y.
      ExpectPoints({{0, 0, 0}, {0, 20 * side, 0}, {400, 20 * side, 0}, {400, 0, 0}}, m->sections[0]);
    }
  }
}

TEST(SchemeBarTest, MomentOrdinatesAtTheEndsFromTheShear) {
  BarScene scene(kSpaceFrame);
  scene.result() = {0, 50, -25, 4000, 10000, 0};  // N, Qy, Qz, My, Mz, Mk
  SchemeRecorder r(scene.b.model());
  r.Drawing().DrawBar(1);
  const std::vector<RecordedShape> shapes = r.Take();
  const RecordedShape* m = ShapeOf(shapes, kMomentColour);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->sections.size(), 2u);
  // Mz -+ Qy L/2 = 10000 -+ 10000 along y; My -+ Qz L/2 = 4000 +- 5000 along z (local z of
  // a bar along X is global Z).
  ExpectPoints({{0, 0, 0}, {0, 0, 0}, {400, 20, 0}, {400, 0, 0}}, m->sections[0]);
  ExpectPoints({{0, 0, 0}, {0, 0, 9}, {400, 0, -1}, {400, 0, 0}}, m->sections[1]);
}

TEST(SchemeBarTest, DiagramsInOrderWhileSwitchedOn) {
  BarScene scene(kSpaceFrame);
  scene.result() = {30, 40, 50, 0, 0, 7000};
  SchemeRecorder r(scene.b.model());
  r.Drawing().DrawBar(1);
  std::vector<RecordedShape> shapes = r.Take();
  ASSERT_EQ(shapes.size(), 5u);
  const int order[] = {kMomentColour, kShearColour, kNormalColour, kTorsionColour, kSchemeColour};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(shapes[i].colour, order[i]);
  ExpectPoints({{0, 0, 0}, {0, 4, 0}, {400, 4, 0}, {400, 0, 0}}, shapes[1].sections[0]);  // Qy
  ExpectPoints({{0, 0, 0}, {0, 0, 5}, {400, 0, 5}, {400, 0, 0}}, shapes[1].sections[1]);  // Qz
  ExpectPoints({{0, 0, 0}, {0, 3, 0}, {400, 3, 0}, {400, 0, 0}}, shapes[2].sections[0]);  // N along y
  ExpectPoints({{0, 0, 0}, {0, 0, 7}, {400, 0, 7}, {400, 0, 0}}, shapes[3].sections[0]);  // Mk along z

  r.settings.mDiagram = r.settings.qDiagram = r.settings.nDiagram = r.settings.mkDiagram = 0;
  r.Drawing().DrawBar(1);
  shapes = r.Take();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].colour, kSchemeColour);
}

TEST(SchemeBarTest, EachDiagramHasItsOwnScale) {
  // The arrows' force and moment scales stay as they start; each diagram is drawn at its own.
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    BarScene scene(*v);
    scene.result() = {30, 40, 0, 0, 500, 70};
    SchemeRecorder r(scene.b.model());
    r.settings.nScale = 0.5f;
    r.settings.qScale = 0.25f;
    r.settings.mScale = 0.02f;
    r.settings.mkScale = 0.1f;
    r.Drawing().DrawBar(1);
    const std::vector<RecordedShape> shapes = r.Take();
    const RecordedShape *m = ShapeOf(shapes, kMomentColour), *q = ShapeOf(shapes, kShearColour),
                        *n = ShapeOf(shapes, kNormalColour);
    ASSERT_TRUE(m && q && n);
    // M at the ends: (500 -+ 40 * 200) * 0.02.
    ExpectPoints({{0, 0, 0}, {0, -150, 0}, {400, 170, 0}, {400, 0, 0}}, m->sections[0]);
    ExpectPoints({{0, 0, 0}, {0, 10, 0}, {400, 10, 0}, {400, 0, 0}}, q->sections[0]);
    ExpectPoints({{0, 0, 0}, {0, 15, 0}, {400, 15, 0}, {400, 0, 0}}, n->sections[0]);
    if (v == &kSpaceFrame) {
      const RecordedShape* mk = ShapeOf(shapes, kTorsionColour);
      ASSERT_NE(mk, nullptr);
      ExpectPoints({{0, 0, 0}, {0, 0, 7}, {400, 0, 7}, {400, 0, 0}}, mk->sections[0]);
    }
  }
}

// A set built in memory is drawn in place of the model's case, and a second set over it with
// its own diagrams and deformed bar (the bar itself once); a set that no longer fits the model
// (an edit added a node) gives way to the model's case.
TEST(SchemeBarTest, TheSetShownAndItsSecondSet) {
  struct Case {
    const char* what;
    bool built, second, stale;
    std::vector<double> moments;  // the ordinate of each moment diagram drawn
    std::size_t deformedLines;    // lines of the scheme colour: the bar and the deformed bars
  } cases[] = {
      {"the model's case", false, false, false, {20}, 2},
      {"a set built in memory", true, false, false, {-30}, 2},
      {"with a second set", true, true, false, {-30, 50}, 3},
      {"a set left behind by an edit", true, true, true, {20}, 2},
  };
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      BarScene scene(*v);
      scene.result().mz = 20000;
      SchemeRecorder r(scene.b.model());
      if (c.built) {
        r.settings.shown = ShownResults{"", BlankCase(scene.b.model()), std::nullopt};
        r.settings.shown->values.barResults[0].mz = -30000;
      }
      if (c.second) {
        r.settings.shown->second = BlankCase(scene.b.model());
        r.settings.shown->second->barResults[0].mz = 50000;
      }
      if (c.stale) scene.b.Node(0, 100, 0);
      r.Drawing().DrawBar(1);
      std::vector<double> moments;
      std::size_t lines = 0;
      for (const RecordedShape& s : r.Take()) {
        if (s.colour == kMomentColour) moments.push_back(s.sections.at(0).points.at(1).y);
        if (s.colour == kSchemeColour) lines += s.sections.size();
      }
      ASSERT_EQ(moments.size(), c.moments.size());
      for (std::size_t k = 0; k < moments.size(); ++k) EXPECT_NEAR(moments[k], c.moments[k], kTolerance);
      EXPECT_EQ(lines, c.deformedLines);
    }
}

// A set with moments of its own at the bars' ends (an envelope's) draws its moment diagram
// through them, not through M -+ Q L / 2 of its bar results.
TEST(SchemeBarTest, EndMomentsOfTheSetShown) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    BarScene scene(*v);
    SchemeRecorder r(scene.b.model());
    r.settings.shown = ShownResults{"", BlankCase(scene.b.model()), std::nullopt};
    r.settings.shown->values.barResults[0] = {0, 100, 0, 0, 20000, 0};  // would give -20 and 60
    r.settings.shown->endMoments = {{-10000, 30000, 5000, 7000}};
    r.Drawing().DrawBar(1);
    const std::vector<RecordedShape> shapes = r.Take();
    const RecordedShape* m = ShapeOf(shapes, kMomentColour);
    ASSERT_NE(m, nullptr);
    ExpectPoints({{0, 0, 0}, {0, -10, 0}, {400, 30, 0}, {400, 0, 0}}, m->sections[0]);
    if (v == &kSpaceFrame) ExpectPoints({{0, 0, 0}, {0, 0, 5}, {400, 0, 7}, {400, 0, 0}}, m->sections[1]);
  }
}

TEST(SchemeBarTest, DeformedShapeFromTheEndTranslations) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    BarScene scene(*v);
    FrameModel& m = scene.b.model();
    const int dof = m.dof();
    m.displacement(1, EquationNumber(dof, 2, 1)) = 1;
    m.displacement(1, EquationNumber(dof, 2, 2)) = -2;
    m.displacement(1, EquationNumber(dof, 2, 3)) = 0.5f;  // Z, or the plane frame's rotation
    SchemeRecorder r(m);
    r.settings.displacementScale = 0;  // taken as 1 and kept
    r.Drawing().DrawBar(1);
    const RecordedShape last = r.Take().back();
    EXPECT_EQ(r.settings.displacementScale, 1.0f);
    ASSERT_EQ(last.sections.size(), 2u);
    ExpectPoints({{0, 0, 0}, {400, 0, 0}}, last.sections[0]);
    ExpectPoints({{0, 0, 0}, {401, -2, dof == 6 ? 0.5 : 0.0}}, last.sections[1]);
  }
}

TEST(SchemeBarTest, PlaneHingeCircles) {
  FrameBuilder b(kPlaneFrame);
  b.Node(0, 0);
  b.Node(0, 300);
  b.Bar(1, -2);
  SchemeRecorder r(b.model());
  r.settings.supportSize = 0;  // the hinge takes 2 and keeps it
  r.Drawing().DrawBar(1);
  const RecordedShape last = r.Take().back();
  EXPECT_EQ(last.colour, kSchemeColour);
  EXPECT_EQ(r.settings.supportSize, 2.0f);
  ASSERT_EQ(last.sections.size(), 3u);  // the circle at the hinged end, the bar, the deformed bar
  const double a = 2, c = a / 1.414;
  ExpectPoints({{0, 302, 0}, {-c, 300 + c, 0}, {-2, 300, 0}, {-c, 300 - c, 0}, {0, 298, 0}, {c, 300 - c, 0},
                {2, 300, 0}, {c, 300 + c, 0}, {0, 302, 0}},
               last.sections[0]);
  // A vertical bar's normal points to -X: its diagrams lie on the left.
  b.model().loadCase(1).barResults[0].n = 100;
  r.Drawing().DrawBar(1);
  const std::vector<RecordedShape> shapes = r.Take();
  ExpectPoints({{0, 0, 0}, {-10, 0, 0}, {-10, 300, 0}, {0, 300, 0}}, ShapeOf(shapes, kNormalColour)->sections[0]);
}

// --- Panels and supports ---

TEST(SchemePanelTest, OutlineInsetTowardsTheCentre) {
  FrameBuilder b(kSpaceFrame);
  b.Node(0, 0, 0);
  b.Node(100, 0, 0);
  b.Node(100, 0, 50);
  b.Node(0, 0, 50);
  b.Panel(1, 2, 3, 4, 1);
  SchemeRecorder r(b.model());
  r.Drawing().DrawPanel(1);
  const RecordedShape shape = r.Take().at(0);
  EXPECT_EQ(shape.colour, kSchemeColour);
  ASSERT_EQ(shape.sections.size(), 1u);
  ExpectPoints({{10, 0, 5}, {90, 0, 5}, {90, 0, 45}, {10, 0, 45}, {10, 0, 5}}, shape.sections[0]);
}

TEST(SchemeSupportTest, SpacePostsStrokesAndReactions) {
  struct Case {
    int direction;
    Vec3 foot;                 // of the post from the node at (10, 20, 30), size 5
    Vec3 strokes[2];           // their directions, in order
    Vec3 reactionEnd;          // translations: foot + R * scale along the axis
  } cases[] = {
      {1, {5, 20, 30}, {{0, 1, 0}, {0, 0, 1}}, {9, 20, 30}},
      {2, {10, 15, 30}, {{1, 0, 0}, {0, 0, 1}}, {10, 19, 30}},
      {3, {10, 20, 25}, {{0, 1, 0}, {1, 0, 0}}, {10, 20, 29}},
      {4, {5, 20, 30}, {{0, 1, 0}, {0, 0, 1}}, {}},
      {5, {10, 15, 30}, {{1, 0, 0}, {0, 0, 1}}, {}},
      {6, {10, 20, 25}, {{0, 1, 0}, {1, 0, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction);
    FrameBuilder b(kSpaceFrame);
    b.Node(10, 20, 30);
    b.Support(1, c.direction);
    b.model().loadCase(1).reaction[0] = c.direction <= 3 ? 40.0f : 6000.0f;
    SchemeRecorder r(b.model());
    r.Drawing().DrawSupport(1);
    EXPECT_EQ(r.device.CurrentColour(), kSchemeColour);  // set back
    const RecordedShape shape = r.Take().at(0);
    EXPECT_EQ(shape.colour, kSpaceSupportColour);
    const std::vector<Stroke> arrows = Arrows(shape), lines = Lines(shape);
    ASSERT_GE(lines.size(), 3u);
    const std::size_t post = lines.size() - 3;
    ExpectNear({10, 20, 30}, lines[post].from, "post");
    ExpectNear(c.foot, lines[post].to, "post");
    for (int k = 0; k < 2; ++k) {
      ExpectNear(c.foot - 2.5 * c.strokes[k], lines[post + 1 + k].from, "stroke");
      ExpectNear(c.foot + 2.5 * c.strokes[k], lines[post + 1 + k].to, "stroke");
    }
    if (c.direction <= 3) {
      ASSERT_EQ(arrows.size(), 1u);
      ExpectNear(c.foot, arrows[0].from);
      ExpectNear(c.reactionEnd, arrows[0].to);
    } else {
      ASSERT_EQ(arrows.size(), 4u);  // the reaction moment's octagon, d = 3
    }
  }
}

// Rotation about Y: the reaction's octagon in the Z-X plane 1.5 support sizes below the node,
// the post along -Y.
TEST(SchemeSupportTest, SpaceDirectionFiveShiftsTheMomentAlongMinusY) {
  FrameBuilder b(kSpaceFrame);
  b.Node(10, 20, 30);
  b.Support(1, 5);
  b.model().loadCase(1).reaction[0] = 6000;
  SchemeRecorder r(b.model());
  r.Drawing().DrawSupport(1);
  const RecordedShape shape = r.Take().at(0);
  const std::vector<Stroke> arrows = Arrows(shape);
  ASSERT_EQ(arrows.size(), 4u);
  for (const Stroke& s : arrows) {
    EXPECT_NEAR(s.from.y, 20 - 7.5, kTolerance);
    EXPECT_NEAR(s.to.y, 20 - 7.5, kTolerance);
  }
  ExpectNear({10, 12.5, 33}, arrows[0].from);  // the 0 degree point lies along Z
  const std::vector<Stroke> lines = Lines(shape);
  ExpectNear({10, 15, 30}, lines[lines.size() - 3].to);
}

// The second set's reaction is drawn in a shape of its own, before the support and its
// first reaction.
TEST(SchemeSupportTest, SecondSetReaction) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    FrameBuilder b(*v);
    b.Node(0, 0, 0);
    b.Support(1, 2);
    SchemeRecorder r(b.model());
    r.settings.shown = ShownResults{"", BlankCase(b.model()), BlankCase(b.model())};
    r.settings.shown->values.reaction[0] = 30;
    r.settings.shown->second->reaction[0] = -20;
    r.Drawing().DrawSupport(1);
    const std::vector<RecordedShape> shapes = r.Take();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(Arrows(shapes[0]).size(), 1u);
    EXPECT_TRUE(Lines(shapes[0]).empty());
    ExpectNear({0, -7, 0}, Arrows(shapes[0])[0].to);
    ExpectNear({0, -2, 0}, Arrows(shapes[1]).at(0).to);
  }
}

TEST(SchemeSupportTest, PlaneSupports) {
  FrameBuilder b(kPlaneFrame);
  b.Node(0, 0);
  b.Support(1, 1);
  b.Support(1, 2);
  b.Support(1, 3);
  b.model().loadCase(1).reaction[0] = 30;
  b.model().loadCase(1).reaction[1] = -20;
  b.model().loadCase(1).reaction[2] = -4000;  // h = -2
  SchemeRecorder r(b.model());
  for (int s = 1; s <= 3; ++s) r.Drawing().DrawSupport(s);
  const std::vector<RecordedShape> shapes = r.Take();
  ASSERT_EQ(shapes.size(), 3u);
  for (const RecordedShape& s : shapes) EXPECT_EQ(s.colour, kPlaneSupportColour);
  EXPECT_EQ(r.device.CurrentColour(), kSchemeColour);

  // d = 1: post to -X, strokes along Y and Z, the reaction from the foot.
  std::vector<Stroke> lines = Lines(shapes[0]);
  ASSERT_EQ(lines.size(), 3u);
  ExpectNear({-5, 0, 0}, lines[0].to);
  ExpectNear({-5, -2.5, 0}, lines[1].from);
  ExpectNear({-5, 0, 2.5}, lines[2].to);
  ExpectNear({-2, 0, 0}, Arrows(shapes[0]).at(0).to);
  // d = 2: post down, the reaction pointing down from the foot.
  lines = Lines(shapes[1]);
  ExpectNear({0, -5, 0}, lines[0].to);
  ExpectNear({-2.5, -5, 0}, lines[1].from);
  ExpectNear({0, -7, 0}, Arrows(shapes[1]).at(0).to);
  // d = 3: the zigzag and the clockwise reaction moment.
  ExpectPoints({{0, -5, 0}, {2.5, -2.5, 0}, {-2.5, 2.5, 0}, {-5, 0, 0}}, shapes[2].sections[0]);
  const std::vector<Stroke> arrows = Arrows(shapes[2]);
  ASSERT_EQ(arrows.size(), 2u);
  ExpectNear({0, 2, 0}, arrows[0].from);
  ExpectNear({2, 2, 0}, arrows[0].to);
  ExpectNear({-2, -2, 0}, arrows[1].to);
}

// --- A damaged model and the whole scheme ---

TEST(SchemeDrawingTest, ItemsOutsideTheNodesAreSkipped) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    FrameBuilder b(*v);
    b.Node(0, 0, 0);
    b.Node(0, 0, 0);  // the same place: a bar without length
    b.Bar(1, 3);      // no node 3
    b.Bar(-4, 1);
    b.Bar(1, 2);
    b.Support(1, 1);
    b.model().support(1).equation = static_cast<std::int16_t>(3 * b.model().dof() + 1);
    b.Support(1, 1);
    b.model().support(2).equation = 0;
    b.model().loadCase(1).barResults[2] = {100, 100, 100, 100, 100, 100};
    SchemeRecorder r(b.model());
    for (int e = 1; e <= 3; ++e) r.Drawing().DrawBar(e);
    for (int s = 1; s <= 2; ++s) r.Drawing().DrawSupport(s);
    r.Drawing().DrawNode(0);
    r.Drawing().DrawNode(3);
    const std::vector<RecordedShape> shapes = r.Take();
    // Only the bar without length, as its line.
    ASSERT_EQ(shapes.size(), 1u) << v->name;
    EXPECT_EQ(shapes[0].colour, kSchemeColour);
    ASSERT_EQ(shapes[0].sections.size(), 1u);
    ExpectPoints({{0, 0, 0}, {0, 0, 0}}, shapes[0].sections[0]);
  }
}

TEST(SchemeDrawingTest, PanelWithANodeOutsideIsSkipped) {
  FrameBuilder b(kSpaceFrame);
  b.Node(0, 0, 0);
  b.Panel(1, 1, 1, 9, 1);
  SchemeRecorder r(b.model());
  r.Drawing().DrawPanel(1);
  EXPECT_TRUE(r.Take().empty());
}

TEST(SchemeDrawingTest, NodesBarsPanelsSupportsInTurn) {
  FrameBuilder b(kSpaceFrame);
  for (int k = 0; k < 4; ++k) b.Node(k % 2 * 100.0f, 0, k / 2 * 100.0f);
  b.Bar(1, 2);
  b.Bar(3, 4);
  b.Panel(1, 2, 4, 3, 1);
  b.Fix(1);
  SchemeRecorder r(b.model());
  r.settings.mDiagram = r.settings.qDiagram = r.settings.nDiagram = r.settings.mkDiagram = 0;
  r.Drawing().DrawScheme();
  const std::vector<RecordedShape> shapes = r.Take();
  ASSERT_EQ(shapes.size(), 4u + 2u + 1u + 6u);
  for (int k = 0; k < 4; ++k) ExpectPoints({{k % 2 * 100.0, 0, k / 2 * 100.0}}, shapes[k].sections[0]);
  ExpectPoints({{0, 0, 0}, {100, 0, 0}}, shapes[4].sections[0]);
  ExpectPoints({{0, 0, 100}, {100, 0, 100}}, shapes[5].sections[0]);
  EXPECT_EQ(shapes[6].sections[0].points.size(), 5u);
  for (std::size_t i = 7; i < shapes.size(); ++i) EXPECT_EQ(shapes[i].colour, kSpaceSupportColour);
}

}  // namespace
}  // namespace frame
