#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "frame/app/scheme_edits.h"

namespace frame::testing {
namespace {

using display::Vec3;

void Nodes(FrameModel& m, std::initializer_list<Vec3> points) {
  for (const Vec3& p : points) AppendNode(m, p);
}

TEST(NodeBarPicker, QTakesTheNearestNodeTheHigherOfEqualsAndItsPosition) {
  // The cursor starts at the origin; Right moves it to (10, 0).
  EditorScreen e(kSpaceFrame, "key Right\ntext Q\ntext q\n");
  Nodes(e.model, {{0, 0, 5}, {20, 0, 0}, {10, 3, 0}, {10, -3, 7}});
  NodeOrBar pick = e.picker.Pick();
  EXPECT_TRUE(pick.IsNode());
  EXPECT_EQ(pick.number, 4);
  EXPECT_EQ(pick.at, (Vec3{10, -3, 7}));
  // The picked node is where the next pick starts.
  pick = e.picker.Pick();
  EXPECT_EQ(pick.number, 4);
}

TEST(NodeBarPicker, HTakesTheNearestBarTheHigherOfEquals) {
  EditorScreen e(kSpaceFrame, "key Right Right Right\ntext H\n");
  Nodes(e.model, {{0, 0, 0}, {30, 10, 0}, {30, -10, 0}, {60, 0, 0}});
  AppendBar(e.model, 1, 2, {});
  AppendBar(e.model, 2, 3, {});  // through the cursor at (30, 0)
  AppendBar(e.model, 3, 2, {});  // the same line, a higher number
  const NodeOrBar pick = e.picker.Pick();
  EXPECT_TRUE(pick.IsBar());
  EXPECT_EQ(pick.number, 3);
}

TEST(NodeBarPicker, HOnNodeOneWithNoBarThroughItGivesNoBar) {
  EditorScreen e(kSpaceFrame, "text H\n");
  Nodes(e.model, {{0, 0, 0}, {40, 40, 0}, {40, 80, 0}});
  AppendBar(e.model, 2, 3, {});
  EXPECT_FALSE(e.picker.Pick().IsBar());
}

TEST(NodeBarPicker, BarsWithEndsOutsideTheModelAreNeverPicked) {
  EditorScreen e(kPlaneFrame, "key Right\ntext H\n");
  Nodes(e.model, {{0, 0, 0}, {20, 0, 0}});
  AppendBar(e.model, 1, 2, {});
  AppendBar(e.model, 1, 2, {});
  e.model.bar(2).end = 3000;  // as a file may hold it
  const NodeOrBar pick = e.picker.Pick();
  EXPECT_TRUE(pick.IsBar());
  EXPECT_EQ(pick.number, 1);
}

TEST(NodeBarPicker, SpaceGivesTheCursorAndEscNothing) {
  EditorScreen e(kPlaneFrame, "key Up\nkey Space\nkey Esc\n");
  const NodeOrBar pick = e.picker.Pick();
  EXPECT_TRUE(pick.IsPoint());
  EXPECT_EQ(pick.at, (Vec3{0, 10, 0}));
  EXPECT_EQ(e.picker.Pick().kind, NodeOrBar::Kind::kNothing);
}

TEST(NodeBarPicker, PlaneFrameAsksTypedCoordinatesOnce) {
  EditorScreen e(kPlaneFrame, Typed("12.5", "-4") + "key Esc\n");
  const NodeOrBar pick = e.picker.Pick();
  EXPECT_TRUE(pick.IsPoint());
  EXPECT_EQ(pick.at.x, 12.5);
  EXPECT_EQ(pick.at.y, -4);
  // The Esc is read by the next pick, not by a second coordinate prompt.
  EXPECT_EQ(e.picker.Pick().kind, NodeOrBar::Kind::kNothing);
}

}  // namespace
}  // namespace frame::testing
