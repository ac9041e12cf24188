// A redraw gives the same picture wherever the records are kept (memory pages, "MAS.TMP" behind
// some pages or behind the first one) and the same as drawing each displayed object on its own
// with its whole pen set for it; and a record written after one redraw is drawn as written by
// the next.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "drawing_fixture.h"
#include "objects/object_record.h"
#include "store_fixture.h"
#include "storage/paged_array.h"
#include "varied_drawing.h"

namespace objects {
namespace {

using testing::DrawingScene;

struct StoreCase {
  const char* name;
  std::int64_t heap;
  bool file;  // whether the records reach "MAS.TMP"
};

const StoreCase kStoreCases[] = {
    {"memory", std::int64_t{64} << 20, false},
    {"two_pages_then_file", 2 * storage::kPageBytes + storage::kPageReserve, true},
    {"file_after_page_0", storage::kPageBytes + storage::kPageReserve, true},
};

enum class Drawer { kRedraw, kEachObject };

void Draw(ObjectStore& store, Drawer drawer) {
  if (drawer == Drawer::kRedraw) {
    store.RedrawObjects();
    return;
  }
  store.ForEachObject([&store](std::int32_t address) {
    if (store.ReadAttributes(address).status == kDisplayed) store.ShowObject(address, true);
  });
}

std::vector<platform::Rgb> Picture(const StoreCase& where, Drawer drawer) {
  DrawingScene scene("", {1920, 1080}, where.heap);
  scene.Read(testing::VariedDrawing());
  EXPECT_EQ(scene.drawing.cells.FileOpen(), where.file);
  scene.views.FitRectangle(scene.drawing.renderer.PictureExtent([&] { scene.store.RedrawObjects(); }));
  scene.store.Screen().ResetScreen(scene.views.Layout());
  Draw(scene.store, drawer);
  return scene.s.window.Pixels().pixels();
}

class RedrawEquivalenceTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(RedrawEquivalenceTest, SamePictureAsEachObjectDrawnAloneAndAsFromMemory) {
  static const std::vector<platform::Rgb> reference = Picture(kStoreCases[0], Drawer::kEachObject);
  // Every colour of the drawing shows: the comparison is over a full picture.
  EXPECT_GE(std::set<platform::Rgb>(reference.begin(), reference.end()).size(), 16u);
  const std::vector<platform::Rgb> redrawn = Picture(GetParam(), Drawer::kRedraw);
  EXPECT_TRUE(redrawn == reference) << "the redraw differs from the objects drawn one by one";
  EXPECT_TRUE(Picture(GetParam(), Drawer::kEachObject) == reference) << "the store's place changes the picture";
}

INSTANTIATE_TEST_SUITE_P(Stores, RedrawEquivalenceTest, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Dashes left on by whoever drew before reach the first object only, as they always did.
TEST(RedrawPenTest, DashesLeftOnReachTheFirstObjectOnly) {
  const auto picture = [](Drawer drawer) {
    testing::StoreScene scene;
    scene.Line(-100, 0, 100, 0);
    scene.Line(-100, 20, 100, 20);
    scene.s.device.ClearViewport();
    scene.s.device.SetLineStyle(true, 0, 1);
    Draw(scene.store, drawer);
    EXPECT_LT(scene.Count(15), 2 * 199 - 20) << "the first line dashed";
    EXPECT_GT(scene.Count(15), 199 + 150) << "the second solid";
    return scene.s.window.Pixels().pixels();
  };
  EXPECT_TRUE(picture(Drawer::kRedraw) == picture(Drawer::kEachObject));
}

// A redraw run inside another (as a paint inside a key poll runs one) leaves the outer one's
// pen right: the dark line after it is dashed again.
TEST(RedrawPenTest, ARedrawInsideARedrawLeavesItsPenRight) {
  const auto picture = [](Drawer drawer) {
    testing::StoreScene scene;
    bool armed = false;
    scene.store.Kinds().Register(8, {"NEST", false, [&armed](ObjectStore& store, std::int32_t) {
                                        if (!armed) return;
                                        armed = false;
                                        store.RedrawObjects();
                                      }, {}, {}});
    scene.s.screen.SetDrawingColour(3);
    scene.Line(-100, 0, 100, 0);
    scene.Record(8, {});
    scene.Line(-100, 20, 100, 20);
    scene.s.device.ClearViewport();
    armed = true;
    Draw(scene.store, drawer);
    EXPECT_FALSE(armed);
    EXPECT_LT(scene.Count(3), 2 * 199 - 40) << "both lines dashed";
    return scene.s.window.Pixels().pixels();
  };
  EXPECT_TRUE(picture(Drawer::kRedraw) == picture(Drawer::kEachObject));
}

// Runs of lines in one colour, solid then dashed: the pen changes at the start of each run and
// once more at the end of the redraw.
TEST(RedrawPenTest, ARunOfOneColourSetsItsPenOnce) {
  testing::StoreScene scene;
  for (const std::int16_t colour : {12, 3}) {
    scene.s.screen.SetDrawingColour(colour);
    for (int i = 0; i < 50; ++i) scene.Line(-100, static_cast<float>(3 * i), 100, static_cast<float>(3 * i));
  }
  scene.s.device.colourSets = scene.s.device.lineStyleSets = 0;
  scene.store.RedrawObjects();
  EXPECT_EQ(scene.s.device.colourSets, 3) << "12, 3 and 15 afterwards";
  EXPECT_EQ(scene.s.device.lineStyleSets, 2) << "dashed, then solid afterwards";
  EXPECT_EQ(scene.s.device.CurrentColour(), 15);
}

// A record changed after a redraw is drawn as changed by the next one, however it was written.
struct EditCase {
  const char* name;
  void (*edit)(testing::StoreScene& scene, std::int32_t line);
  int colour;
  int minPixels, maxPixels;
};

const EditCase kEdits[] = {
    {"colour", [](testing::StoreScene& s, std::int32_t a) { s.store.SetAttributes(a, kDisplayed, 12, 0); },
     12, 190, 210},
    {"hidden", [](testing::StoreScene& s, std::int32_t a) { s.store.SetAttributes(a, kHidden, 15, 0); },
     15, 0, 0},
    {"end_moved", [](testing::StoreScene& s, std::int32_t a) { s.cells.PutCell(a + kHeaderCells + 3, 0); },
     15, 90, 110},
    {"kind", [](testing::StoreScene& s, std::int32_t a) { s.store.SetKind(a, kPointKind); }, 15, 1, 20},
};

class RedrawAfterEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(RedrawAfterEditTest, TheNextRedrawShowsTheChange) {
  testing::StoreScene scene;
  const std::int32_t line = scene.Line(-100, 0, 100, 0);
  scene.store.RedrawObjects();
  GetParam().edit(scene, line);
  scene.s.device.ClearViewport();
  scene.store.RedrawObjects();
  EXPECT_GE(scene.Count(GetParam().colour), GetParam().minPixels);
  EXPECT_LE(scene.Count(GetParam().colour), GetParam().maxPixels);
}

INSTANTIATE_TEST_SUITE_P(Edits, RedrawAfterEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace objects
