#include <gtest/gtest.h>

#include "display/view/views.h"
#include "objects/point_picker.h"
#include "objects/store_snapping.h"
#include "store_fixture.h"
#include "ui/prompts.h"

namespace objects::testing {
namespace {

// The picker's views in the plan view of the scene, the cursor at the origin.
struct SnapScene : StoreScene {
  explicit SnapScene(std::string_view script) : StoreScene(script), prompts(s.screen), views(s.screen, prompts),
                                                 picker(views, s.screen, prompts) {
    views.Initialise();
    InstallStoreSnapping(picker, store);
  }
  ui::Prompts prompts;
  display::Views views;
  PointPicker picker;
};

TEST(StoreSnapping, SectionsAndVerticesOfTheDisplayedObjects) {
  SnapScene scene("text L\ntext U\ntext P\n");
  const std::int32_t line = scene.Line(-20, 10, 60, 10);
  const std::int32_t point = scene.Point(5, 0);
  const std::int32_t hidden = scene.Point(1, 1);
  scene.store.SetAttributes(hidden, kHidden, 15, 0);
  ASSERT_GT(line, 0);
  ASSERT_GT(point, 0);

  const ObjectPick onLine = scene.picker.Pick(kAnyKind, {});
  EXPECT_EQ(onLine.result, line);
  EXPECT_EQ(onLine.at, (display::Vec3{-20, 10, 0}));
  // The hidden point nearer to the cursor is not a vertex to snap to.
  const ObjectPick vertex = scene.picker.Pick(kAnyKind, {});
  EXPECT_EQ(vertex.result, point);
  EXPECT_EQ(vertex.at, (display::Vec3{5, 0, 0}));
  const ObjectPick ofKind = scene.picker.Pick(kAnyKind, {});
  EXPECT_EQ(ofKind.result, point);
}

}  // namespace
}  // namespace objects::testing
