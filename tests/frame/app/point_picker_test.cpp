/*
 * Replays scripted keys through a point picker and checks the point, object or ending that each
 * pick returns. The whole script goes into the EditorScreen, and successive Pick calls read on
 * from where the last one stopped, so keys and picks must agree in order. A found object is
 * reported by its address in result, while named constants stand for a free point, a finished pick
 * and a cancelled one. The previous point and the offered defaults carry over between picks.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "ui/key_codes.h"

namespace frame::testing {
namespace {

using display::Vec3;

struct Stored {
  std::int32_t address;
  int kind;
  objects::SnapGeometry geometry;
};

// Installs a store of the given objects; counts the objects handed out.
struct Store {
  // Both callbacks capture this, so the Store must stay alive and in place for as long as e picks.
  explicit Store(EditorScreen& e, std::vector<Stored> list) : objects(std::move(list)) {
    e.points.objects = [this](int kind, const objects::SnapVisitor& visit) {
      for (const Stored& o : objects) {
        // Kind 0 lets each object through. The count comes after this filter, so visited tells
        // whether a search handed the visitor anything.
        if (kind != 0 && o.kind != kind) continue;
        ++visited;
        if (!visit(o.address, o.geometry)) return;
      }
    };
    e.points.flash = [this](std::int32_t address) { flashed.push_back(address); };
  }
  std::vector<Stored> objects;
  int visited = 0;
  std::vector<std::int32_t> flashed;
};

TEST(PointPicker, KindLettersAndTheEndingKeys) {
  const struct {
    std::uint8_t key;
    int kind;
  } cases[] = {{'P', 1}, {'l', 2}, {'A', 3}, {'m', 4}, {'S', 5}, {'n', 6}, {'T', 7}, {'q', 8},
               {'I', 9}, {'w', 10}, {']', -1}, {13, -1}, {'[', -2}, {27, -2}, {'C', 0}, {'Z', 0}};
  for (const auto& c : cases) EXPECT_EQ(objects::KindOfKey(c.key), c.kind) << c.key;
}

// Object 7 is of kind 3, the kind A stands for, so a search by that letter would have visited it.
TEST(PointPicker, AnotherKindsLetterEndsThePickWithoutASearch) {
  EditorScreen e(kSpaceFrame, "text A\n");
  Store store(e, {{7, 3, {{{{0, 0, 0}}}, {}}}});
  const objects::ObjectPick pick = e.points.Pick(2, {});
  EXPECT_EQ(pick.result, objects::kPickFinished);
  EXPECT_EQ(store.visited, 0);
}

TEST(PointPicker, AnyObjectOverNothingShownFindsNothing) {
  EditorScreen e(kSpaceFrame, "text C\n");
  Store store(e, {});
  EXPECT_EQ(e.points.Pick(objects::kAnyKind, {}).result, objects::kPickFinished);
}

// With a step of 0.5, 1.3 is 2.6 steps and goes to 3 (1.5), -0.2 is -0.4 steps and goes to 0, and
// 0.74 is 1.48 steps and goes to 1 (0.5).
TEST(PointPicker, GridNodeRoundsEachCoordinate) {
  EditorScreen e(kSpaceFrame, "text E\n");
  e.views.Pointer().SetGridStep(0.5);
  const objects::ObjectPick pick = e.points.Pick(objects::kAnyKind, {1.3, -0.2, 0.74});
  EXPECT_EQ(pick.result, objects::kFreePoint);
  EXPECT_DOUBLE_EQ(pick.at.x, 1.5);
  EXPECT_DOUBLE_EQ(pick.at.y, 0);
  EXPECT_DOUBLE_EQ(pick.at.z, 0.5);
  EXPECT_EQ(e.points.PreviousPoint(), pick.at);
}

TEST(PointPicker, OffsetsFromThePreviousPointAndTheNextOffsetStartsWithoutDZ) {
  EditorScreen e(kSpaceFrame, Typed3("1", "1", "1") + "text O\n" + Number("0") + Number("0") + Number("5") +
                                  "text D\n" + Number("1") + Number("2") + "text O\nkey Enter\nkey Enter\nkey Enter\n");
  e.points.Pick(objects::kAnyKind, {});
  EXPECT_EQ(e.points.Pick(objects::kAnyKind, {}).at, (Vec3{1, 1, 6}));
  // D leaves DZ at 0, which the next O offers.
  EXPECT_EQ(e.points.Pick(objects::kAnyKind, {}).at, (Vec3{2, 3, 6}));
  // Enter accepts DX 1, DY 2 and DZ 0 on top of (2, 3, 6). Had the first offset's 5 survived, z
  // would be 11.
  EXPECT_EQ(e.points.Pick(objects::kAnyKind, {}).at, (Vec3{3, 5, 6}));
}

TEST(PointPicker, TypedCoordinatesKeepTheCursorsZWithK) {
  EditorScreen e(kSpaceFrame, Typed("4", "5") + "key Esc\n");
  const objects::ObjectPick pick = e.points.Pick(objects::kAnyKind, {0, 0, 3});
  EXPECT_EQ(pick.at, (Vec3{4, 5, 3}));
  const objects::ObjectPick cancelled = e.points.Pick(objects::kAnyKind, {});
  EXPECT_EQ(cancelled.result, objects::kPickCancelled);
  EXPECT_EQ(e.points.PreviousPoint(), (Vec3{4, 5, 3}));
}

TEST(PointPicker, ACancelledCoordinateGivesNoPointAndLeavesTheDefaults) {
  // After the typed point (1, 2, 3) a cancelled entry must change nothing: the next entry of
  // the same kind, answered with Enter, still gives (1, 2, 3).
  const std::string cancels[] = {
      "text K\nkey Esc\n",
      "text K\n" + Number("4") + "key Esc\n",
      "text G\n" + Number("4") + Number("5") + "text [\n",
      "text D\nkey Esc\n",
      "text O\n" + Number("7") + Number("8") + "key Esc\n",
  };
  for (const std::string& cancel : cancels) {
    SCOPED_TRACE(cancel);
    // "text " fills indexes 0 to 4, so index 5 is the command letter. If the cancelled 7 and 8
    // were kept as offsets, the O that follows would give (8, 10, 3).
    const bool offset = cancel[5] == 'D' || cancel[5] == 'O';
    EditorScreen e(kSpaceFrame, Typed3("1", "2", "3") + cancel + (offset ? "text O\n" : "text G\n") +
                                    "key Enter\nkey Enter\nkey Enter\n");
    e.points.Pick(objects::kAnyKind, {});
    const objects::ObjectPick cancelled = e.points.Pick(objects::kAnyKind, {});
    EXPECT_EQ(cancelled.result, objects::kPickCancelled);
    // The script that cancels with [ must report Esc too.
    EXPECT_EQ(cancelled.key, ui::key::kEscape);
    EXPECT_EQ(e.points.PreviousPoint(), (Vec3{1, 2, 3}));
    EXPECT_EQ(e.points.Pick(objects::kAnyKind, {}).at, (Vec3{1, 2, 3}));
  }
}

// Both (-5, 0, 0) and (5, 0, 0) lie 5 from the cursor, so the search has to let an equal distance
// replace the earlier find. Sections and points count from 1.
TEST(PointPicker, VertexSearchTakesTheLaterOfTwoEquallyNearVertices) {
  EditorScreen e(kSpaceFrame, "text U\n");
  Store store(e, {{11, 2, {{{{-5, 0, 0}, {50, 50, 0}}}, {}}}, {12, 4, {{{{90, 0, 0}}, {{5, 0, 0}}}, {}}}});
  const objects::ObjectPick pick = e.points.Pick(objects::kAnyKind, {});
  EXPECT_EQ(pick.result, 12);
  EXPECT_EQ(pick.section, 2);
  EXPECT_EQ(pick.point, 1);
  EXPECT_EQ(pick.at, (Vec3{5, 0, 0}));
}

TEST(PointPicker, SectionSearchSnapsToTheNearerEndOfTheNearestSectionOfTheKind) {
  EditorScreen e(kSpaceFrame, "text L\n");
  // The nearest section is the line's; the polyline nearer still is of another kind.
  Store store(e, {{21, 2, {{{{-20, 10, 0}, {60, 10, 0}}}, {}}}, {22, 4, {{{{-5, 1, 0}, {5, 1, 0}}}, {}}}});
  const objects::ObjectPick pick = e.points.Pick(objects::kAnyKind, {});
  EXPECT_EQ(pick.result, 21);
  EXPECT_EQ(pick.section, 1);
  // From the cursor at the origin this end is about 22.4 away, the other about 60.8.
  EXPECT_EQ(pick.at, (Vec3{-20, 10, 0}));
  EXPECT_EQ(store.flashed, std::vector<std::int32_t>{21});
}

// The cursor's x is midway between the label's two ends, so distance cannot choose between them:
// the start is taken by rule. Section 0 sets a label apart from sections, which count from 1.
TEST(PointPicker, ALabelSnapsToItsStart) {
  EditorScreen e(kSpaceFrame, "text T\n");
  objects::SnapGeometry label;
  label.labels.push_back({Vec3{-30, 2, 0}, Vec3{30, 2, 0}, Vec3{-30, 8, 0}});
  Store store(e, {{31, 7, label}});
  const objects::ObjectPick pick = e.points.Pick(objects::kAnyKind, {});
  EXPECT_EQ(pick.result, 31);
  EXPECT_EQ(pick.section, 0);
  EXPECT_EQ(pick.point, 1);
  EXPECT_EQ(pick.at, (Vec3{-30, 2, 0}));
}

}  // namespace
}  // namespace frame::testing
