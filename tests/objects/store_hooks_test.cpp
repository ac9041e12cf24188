// The store on the view commands: Ctrl-D takes back the last object, Ctrl-N rebuilds the store,
// "R" redraws the picture with every displayed object.

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "drawing_fixture.h"
#include "objects/kinds.h"

namespace objects {
namespace {

using testing::DrawingScene;

std::int32_t Line(DrawingScene& scene, float x1, float y1, float x2, float y2) {
  for (float v : {x1, y1, 0.0f, x2, y2, 0.0f}) scene.drawing.values.PushReal(v);
  const std::int32_t a = NewLine(scene.store);
  scene.store.CommitObject(kLineKind);
  return a;
}

TEST(StoreHooksTest, CtrlDTakesBackTheLastLineAndCtrlNThenLeavesNothingToTakeBack) {
  DrawingScene scene("key Ctrl+D\nkey Ctrl+N\nkey Ctrl+D\ntext q\n");
  scene.views.SelectLayout(1);
  Line(scene, 0, 0, 100, 0);
  const std::vector<float> one = scene.Cells();
  const std::int32_t second = Line(scene, 0, 0, 0, 100);
  EXPECT_EQ(scene.s.screen.ReadCommandKey(), '0');  // Ctrl-D
  EXPECT_EQ(scene.store.End(), second);
  EXPECT_EQ(scene.store.ReadAttributes(second).status, kDeleted);
  EXPECT_EQ(scene.s.screen.ReadCommandKey(), '0');  // Ctrl-N: the rebuild, then the redraw
  const std::vector<float> rebuilt = scene.Cells();
  EXPECT_EQ(std::vector<float>(rebuilt.begin(), rebuilt.begin() + static_cast<long>(one.size()) - 1),
            std::vector<float>(one.begin(), one.end() - 1));
  EXPECT_EQ(scene.s.screen.ReadCommandKey(), '0');  // Ctrl-D: nothing to take back
  EXPECT_EQ(scene.Cells(), rebuilt);
  EXPECT_TRUE(scene.s.TextAreaShows({"Последний объект уже удален"_cp}));
}

TEST(StoreHooksTest, RedrawShowsTheDisplayedObjects) {
  DrawingScene scene("text R\n");
  scene.views.SelectLayout(1);
  scene.s.screen.SetDrawingColour(12);
  Line(scene, -100, 0, 100, 0);
  scene.s.device.ClearViewport();
  EXPECT_EQ(scene.s.Count(12, 0, 0, 640, 400), 0);
  EXPECT_EQ(scene.s.screen.ReadCommandKey(), '0');
  EXPECT_GT(scene.s.Count(12, 0, 0, 640, 400), 150);
}

}  // namespace
}  // namespace objects
