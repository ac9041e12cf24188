// The points the scheme drawing hands to the renderer along the bars: diagrams, their side and
// scales, the sets shown, the deformed shape and the hinges.

#include <gtest/gtest.h>

#include "frame/app/shown_results.h"
#include "frame_builder.h"
#include "scheme_strokes.h"

namespace frame {
namespace {

using solver::testing::FrameBuilder;
using testing::ExpectPoints;
using testing::kTolerance;
using testing::RecordedShape;
using testing::SchemeRecorder;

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

}  // namespace
}  // namespace frame
