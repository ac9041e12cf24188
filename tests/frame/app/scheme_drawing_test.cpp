// The points the scheme drawing hands to the renderer for panels and supports, the items a
// damaged model carries, and the order of the whole scheme.

#include <gtest/gtest.h>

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
