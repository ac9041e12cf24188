// The plot and coordinate files between two object stores: written from one picture and read
// into an empty store, and refused whole when malformed or too many.

#include "exchange/plot_file_import.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "store_fixture.h"

namespace exchange {
namespace {

using objects::testing::StoreScene;

// Pen setup and the header taken as offered; the coordinate file asks only for the header.
constexpr const char* kUgfKeys = "key enter\nkey esc\nkey enter\n";
constexpr const char* kGeoKeys = "key enter\n";

// Kind, colour and reals of every record, in store order.
struct Object {
  std::int16_t kind, colour;
  std::vector<float> reals;
  friend bool operator==(const Object&, const Object&) = default;
};

std::vector<Object> Objects(objects::ObjectStore& store) {
  std::vector<Object> out;
  store.ForEachObject([&](std::int32_t a) {
    const objects::Attributes at = store.ReadAttributes(a);
    out.push_back({at.kind, at.colour, store.GetReals(a, store.LoadHeader(a).r)});
  });
  return out;
}

std::int32_t Polyline(StoreScene& scene, std::vector<float> x, std::vector<float> y, std::vector<float> z) {
  const std::int32_t a = objects::NewPolyline(scene.store, static_cast<std::int16_t>(x.size()), x, y, z);
  scene.store.CommitObject(objects::kPolylineKind);
  return a;
}

// A picture of a line, a polyline and a point in three colours, and a line in the background
// colour; solid colours, since the pen plot dashes the dark ones.
void Draw(StoreScene& scene, bool withPoint) {
  scene.s.screen.SetDrawingColour(12);
  scene.Line(0, 0, 1, 2);
  scene.s.screen.SetDrawingColour(9);
  Polyline(scene, {10, 20, 20, 30}, {10, 10, 30, 5}, {0, 0, 0, 0});
  scene.s.screen.SetDrawingColour(0);
  scene.Line(-5, -5, 5, 5);
  if (withPoint) {
    scene.s.screen.SetDrawingColour(14);
    scene.Point(3, 4, 5);
  }
}

std::string Written(bool ugf) {
  StoreScene picture(ugf ? kUgfKeys : kGeoKeys);
  Draw(picture, !ugf);
  PlotFileWriters writers(picture.renderer, picture.s.screen, picture.view, [&] { picture.store.RedrawObjects(); });
  std::ostringstream out;
  EXPECT_TRUE(ugf ? writers.AskAndWriteUgf(out) : writers.AskAndWriteGeo(out));
  return out.str();
}

std::vector<Object> Expected(bool withPoint) {
  std::vector<Object> objects = {{objects::kLineKind, 12, {0, 0, 0, 1, 2, 0}},
                                 {objects::kPolylineKind, 9, {4, 10, 10, 0, 20, 10, 0, 20, 30, 0, 30, 5, 0}},
                                 {objects::kLineKind, kBackgroundFilePen, {-5, -5, 0, 5, 5, 0}}};
  if (withPoint) objects.push_back({objects::kPointKind, 14, {3, 4, 5}});
  return objects;
}

TEST(PlotFileImport, WrittenPictureReadsBackAsTheSameObjects) {
  for (bool ugf : {true, false}) {
    StoreScene target;
    target.s.screen.SetDrawingColour(6);
    std::istringstream in(Written(ugf));
    base::FileError error;
    ASSERT_TRUE((ugf ? ImportUgf : ImportGeo)(target.store, in, "P", error)) << error.what();
    EXPECT_EQ(Objects(target.store), Expected(!ugf)) << (ugf ? "UGF" : "GEO");
    EXPECT_EQ(target.s.screen.DrawingColour(), 6);
  }
}

// Objects take the current level; a zero-moves file makes one point of every line.
TEST(PlotFileImport, ZeroMovesFileGivesPointsAtTheCurrentLevel) {
  StoreScene target;
  target.s.screen.SetLevel(17);
  target.s.screen.SetDrawingColour(4);
  std::istringstream in("header\n1 2 0\n3 4 0\n0 0 -1\n");
  base::FileError error;
  ASSERT_TRUE(ImportUgf(target.store, in, "Z.UGF", error)) << error.what();
  EXPECT_EQ(Objects(target.store), (std::vector<Object>{{objects::kPointKind, 4, {1, 2, 0}},
                                                        {objects::kPointKind, 4, {3, 4, 0}}}));
  target.store.ForEachObject([&](std::int32_t a) { EXPECT_EQ(target.store.ReadAttributes(a).level, 17); });
}

// A refused file adds nothing: the store's counters and cells are as before.
TEST(PlotFileImport, RefusedFileLeavesTheStoreAsItWas) {
  StoreScene target;
  target.Line(1, 1, 2, 2);
  const objects::StoreCounters before = target.store.Counters();
  const std::vector<float> cells = target.CellsFrom(0, before.end + 1);
  struct Case {
    bool ugf;
    std::string text, message;
  };
  for (const Case& c : {Case{true, "h\n0 0 2\n1 1 0\n2 2 99\n", "B.UGF:4:"},
                        Case{false, "h\n0 0 0 2\n1 1 0 0\n1 1\n", "B.GEO:4:"}}) {
    std::istringstream in(c.text);
    base::FileError error;
    EXPECT_FALSE((c.ugf ? ImportUgf : ImportGeo)(target.store, in, c.ugf ? "B.UGF" : "B.GEO", error));
    EXPECT_EQ(base::Describe(error).rfind(c.message, 0), 0u) << error.what();
    EXPECT_EQ(target.store.Counters(), before);
    EXPECT_EQ(target.CellsFrom(0, before.end + 1), cells);
  }
}

TEST(PlotFileImport, MoreObjectsThanNumbersLeftAddsNone) {
  StoreScene target;
  target.store.RaiseHighestNumber(objects::kMaxObjectNumber - 2);
  std::istringstream in("h\n1 2 0\n3 4 0\n5 6 0\n0 0 -1\n");
  base::FileError error;
  EXPECT_FALSE(ImportUgf(target.store, in, "M.UGF", error));
  EXPECT_EQ(base::Describe(error), "M.UGF: 3 объектов не помещаются в рисунок");
  EXPECT_EQ(target.store.Counters().count, 0);
  std::istringstream two("h\n1 2 0\n3 4 0\n0 0 -1\n");
  EXPECT_TRUE(ImportUgf(target.store, two, "M.UGF", error));
  EXPECT_EQ(target.store.Counters().count, 2);
}

}  // namespace
}  // namespace exchange
