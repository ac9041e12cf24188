// The record layout, creation, attributes, traversal, stored geometry, undo, compaction and
// rebuilding of the object store, checked on its cells.

#include "objects/object_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "base/code_page.h"
#include "store_fixture.h"

namespace objects {
namespace {

using testing::StoreScene;

// Each test gets a fresh scene. The two references point into it, so scene has to stay declared
// first.
class ObjectStoreTest : public ::testing::Test {
 protected:
  StoreScene scene;
  ObjectStore& store = scene.store;
  storage::PagedArray& cells = scene.cells;
};

// Colour and level are set before the point is made because a new record takes them from the
// screen. Cell 0 holds the end, 1 + 11 = 12, and cell 12, just behind the record, holds 0.
TEST_F(ObjectStoreTest, FirstObjectSitsAtOneWithTheEndInCellZero) {
  scene.s.screen.SetDrawingColour(12);
  scene.s.screen.SetLevel(7);
  const std::int32_t a = scene.Point(1, 2, 3);
  EXPECT_EQ(a, 1);
  // 11 cells: length, no geometry, attributes, reserved, number, command, R, 256 T + P, x y z.
  const float attributes = 7 + 256 * (12 + 64 * (kPointKind + 64 * kDisplayed));
  EXPECT_EQ(scene.CellsFrom(0, 13), (std::vector<float>{12, 11, 0, attributes, 0, 1, 0, 3, 0, 1, 2, 3, 0}));
  EXPECT_EQ(store.Counters(), (StoreCounters{12, 1, 1, 1, 1, kPointKind}));
}

// A record is 8 header cells plus its values: 8 + 3 = 11 for the point, 8 + 6 = 14 for the line, 8
// + 13 = 21 for the arc. Laid end to end from cell 1 they start at 1, 12 and 26.
TEST_F(ObjectStoreTest, RecordLengthsOfPointLineAndArcWithItsGeometry) {
  const std::int32_t point = scene.Point(0, 0);
  const std::int32_t line = scene.Line(0, 0, 1, 1);
  EXPECT_EQ(cells.GetInt32Cell(point), 11);
  EXPECT_EQ(line, 12);
  EXPECT_EQ(cells.GetInt32Cell(line), 14);
  const std::int32_t arc = scene.Circle(0, 0, 10, 9);
  EXPECT_EQ(arc, 26);
  // One section of 9 points behind the 21 cells: n, two first-point cells, 27 coordinates.
  EXPECT_EQ(cells.GetInt32Cell(arc), 21 + 1 + 2 + 27);
  // The second cell gives the distance from the record's start to its geometry; 0 means that none
  // is stored.
  EXPECT_EQ(cells.GetInt32Cell(arc + 1), 21);
  // One section, whose points run from 1 up to but not including 10, which makes 9.
  EXPECT_EQ(scene.CellsFrom(arc + 21, 3), (std::vector<float>{1, 1, 10}));
  EXPECT_EQ(store.End(), arc + 51);
  EXPECT_EQ(cells.GetCell(0), arc + 51);
}

TEST_F(ObjectStoreTest, HeaderAndAttributesRoundTrip) {
  const std::int32_t a = scene.Line(0, 0, 1, 1);
  ObjectHeader h = store.LoadHeader(a);
  h.reservedA = 4;
  h.reservedB = 2;
  h.command = 200;
  h.commandHigh = 3;
  store.StoreHeader(h);
  // The two reserved values share one cell as A + 10 B: 4 + 10 * 2 = 24.
  EXPECT_EQ(cells.GetCell(a + kReservedCell), 24);
  EXPECT_EQ(cells.GetCell(a + kCommandCell), 256 * 3 + 200);
  const ObjectHeader back = store.LoadHeader(a);
  EXPECT_EQ(back.reservedA, 4);
  EXPECT_EQ(back.command, 200);
  EXPECT_EQ(back.commandHigh, 3);
  // The reals follow the 8 header cells, and the integers follow the line's 6 reals.
  EXPECT_EQ(back.Reals(), a + 8);
  EXPECT_EQ(back.Ints(), a + 14);

  // Only the low four bits of the status are kept: 18 becomes 2, and the overflow must not spill
  // into the neighbouring fields. SetKind then changes the kind alone. The four fields take 4 + 6
  // + 6 + 8 = 24 bits, which a float holds exactly.
  store.SetAttributes(a, 2 + 16, 9, 255);
  EXPECT_EQ(store.ReadAttributes(a), (Attributes{2, kLineKind, 9, 255}));
  store.SetKind(a, kPlaneKind);
  EXPECT_EQ(store.ReadAttributes(a), (Attributes{2, kPlaneKind, 9, 255}));
  // The largest packed word is still exact in a cell.
  EXPECT_EQ(UnpackAttributes(PackAttributes({15, 63, 63, 255})), (Attributes{15, 63, 63, 255}));
}

TEST_F(ObjectStoreTest, TraversalAndFindVisitEveryRecordOnce) {
  // The circle carries stored geometry, so the walk reaches the line only if it steps by the full
  // record length.
  std::vector<std::int32_t> made = {scene.Point(0, 0), scene.Circle(0, 0, 5, 12), scene.Line(0, 0, 1, 1)};
  std::vector<std::int32_t> seen;
  store.ForEachObject([&](std::int32_t a) {
    seen.push_back(a);
    store.LoadHeader(made[0]);  // other headers inside the loop leave the walk alone
  });
  EXPECT_EQ(seen, made);
  EXPECT_EQ(store.FindObject(2), made[1]);
  EXPECT_EQ(store.FindObject(3), made[2]);
  // Addresses start at 1, which leaves 0 free to mean not found.
  EXPECT_EQ(store.FindObject(4), 0);
}

// The cells hold numbers of texts, not characters. T is packed above P in the counts cell: 256 * 2
// + 0 = 512.
TEST_F(ObjectStoreTest, TextLinesAreBlankTextsAtCreation) {
  const std::int32_t a = store.NewObject(10, 0, 2);
  const ObjectHeader h = store.LoadHeader(a);
  EXPECT_EQ(h.t, 2);
  EXPECT_EQ(cells.GetCell(a + kCountsCell), 512);
  EXPECT_EQ(scene.texts.GetText(cells.GetInt16Cell(h.Texts())), " ");
  EXPECT_EQ(cells.GetInt16Cell(h.Texts() + 1), 2);
}

// The scripted key q answers the message that waits when there is nothing left to undo.
TEST(ObjectStoreUndoTest, DeleteLastObjectReusesTheCellsButNotTheNumber) {
  StoreScene scene("text q\n");
  ObjectStore& store = scene.store;
  storage::PagedArray& cells = scene.cells;
  scene.Point(0, 0);
  const std::int32_t line = scene.Line(0, 0, 1, 1);
  store.DeleteLastObject();
  EXPECT_EQ(store.End(), line);
  EXPECT_EQ(cells.GetCell(0), line);
  EXPECT_EQ(store.Counters().undoKind, 0);
  // The undone record stays readable in its cells, marked deleted, until the next object
  // overwrites it.
  EXPECT_EQ(cells.GetCell(line + kAttributeCell), PackAttributes({kDeleted, kLineKind, 15, 0}));
  const std::int32_t again = scene.Point(5, 5);
  EXPECT_EQ(again, line);
  // Numbers keep rising after an undo: the line was 2, so this point is 3.
  EXPECT_EQ(store.LoadHeader(again).number, 3);

  // A second undo in a row has nothing left to take.
  store.DeleteLastObject();
  store.DeleteLastObject();
  EXPECT_TRUE(scene.s.TextAreaShows({"Последний объект уже удален"_cp}));
  EXPECT_FALSE(scene.s.device.KeyWaiting()) << "the message waited for its key";
  EXPECT_EQ(store.End(), line);
}

// With the store empty again, the end returns to 1 and a walk finds nothing. FirstObject has to
// come before NextObject, as it sets the walk to the start.
TEST(ObjectStoreUndoTest, TheVeryFirstObjectCanBeTakenBack) {
  StoreScene scene;
  scene.Circle(0, 0, 3, 20);
  scene.store.DeleteLastObject();
  EXPECT_EQ(scene.store.End(), 1);
  EXPECT_EQ(scene.cells.GetCell(0), 1);
  std::int32_t address = 0;
  scene.store.FirstObject();
  EXPECT_FALSE(scene.store.NextObject(address));
  EXPECT_EQ(scene.Point(1, 1), 1);
  EXPECT_EQ(scene.store.LoadHeader(1).number, 2);
}

TEST(ObjectStoreUndoTest, UndoAfterRebuildTakesNothingAndKeepsEveryCell) {
  StoreScene scene("text q\n");
  scene.Point(0, 0);
  scene.Circle(0, 0, 3, 20);
  scene.Line(0, 0, 1, 1);
  scene.store.RebuildStore();
  const std::int32_t end = scene.store.End();
  // One cell more than the end, so that the cell at the end is compared too.
  const std::vector<float> before = scene.CellsFrom(0, end + 1);
  scene.store.DeleteLastObject();
  EXPECT_EQ(scene.CellsFrom(0, end + 1), before);
  EXPECT_TRUE(scene.s.TextAreaShows({"Последний объект уже удален"_cp}));
  // The next object and its undo work from true addresses.
  const std::int32_t point = scene.Point(4, 4);
  EXPECT_EQ(point, end);
  scene.store.DeleteLastObject();
  // The cell at the end is left out this time: the point that was taken back had been written from
  // there.
  EXPECT_EQ(scene.CellsFrom(0, end), std::vector<float>(before.begin(), before.end() - 1));
  EXPECT_EQ(scene.store.End(), end);
}

TEST_F(ObjectStoreTest, CompactDropsGeometryAndKeepsEveryRecord) {
  const std::int32_t point = scene.Point(0, 0);
  const std::int32_t arc = scene.Circle(0, 0, 3, 20);
  const std::int32_t line = scene.Line(0, 0, 1, 1);  // behind the arc's geometry
  // A hidden and a deleted object show that compaction keeps records of every status, with their
  // attributes and numbers.
  store.SetAttributes(point, kHidden, 4, 1);
  store.SetAttributes(line, kDeleted, 5, 2);
  EXPECT_EQ(line, arc + 21 + 3 + 60);
  store.CompactStore();
  // The arc's 3 + 60 geometry cells are gone, so the records start at 1, 12 and 33 and end at 47.
  // The last and previous addresses must follow the move, and the undo is cleared.
  EXPECT_EQ(store.End(), 1 + 11 + 21 + 14);
  EXPECT_EQ(store.Counters().last, 1 + 11 + 21);
  EXPECT_EQ(store.Counters().previousLast, 1 + 11);
  EXPECT_EQ(store.Counters().undoKind, 0);
  EXPECT_EQ(cells.GetInt32Cell(arc), 21);
  EXPECT_EQ(cells.GetInt32Cell(arc + 1), 0);
  EXPECT_EQ(store.ReadAttributes(point), (Attributes{kHidden, kPointKind, 4, 1}));
  EXPECT_EQ(store.ReadAttributes(1 + 11 + 21), (Attributes{kDeleted, kLineKind, 5, 2}));
  EXPECT_EQ(store.LoadHeader(1 + 11 + 21).number, 3);
  EXPECT_EQ(scene.CellsFrom(1 + 11 + 21 + 8, 6), (std::vector<float>{0, 0, 0, 1, 1, 0}));
  // Compacted arcs are generated when drawn.
  store.LoadGeometry(arc);
  EXPECT_EQ(scene.buffer.PointCount(), 20);
}

// After compaction the records end at 47, and the arc's geometry goes there, behind the line and
// not behind the arc. The arc at 12 therefore stores the offset 47 - 12 = 35. The line's length
// grows to 14 + 63 = 77, so a walk by lengths steps over the block.
TEST_F(ObjectStoreTest, RebuildStoresTheGeometryBehindTheLastRecord) {
  scene.Point(0, 0);
  const std::int32_t arc = scene.Circle(0, 0, 3, 20);
  const std::int32_t line = scene.Line(0, 0, 1, 1);
  store.LoadGeometry(arc);
  const auto sections = scene.Sections();
  store.RebuildStore();
  const std::int32_t compactedLine = 1 + 11 + 21;
  EXPECT_EQ(cells.GetInt32Cell(arc + 1), compactedLine + 14 - arc);
  // The last record covers the block; the walk still ends at the store end.
  EXPECT_EQ(cells.GetInt32Cell(compactedLine), 14 + 3 + 60);
  EXPECT_EQ(store.End(), compactedLine + 14 + 3 + 60);
  std::vector<std::int32_t> seen;
  store.ForEachObject([&](std::int32_t a) { seen.push_back(a); });
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, arc, compactedLine}));
  store.LoadGeometry(arc);
  EXPECT_EQ(scene.Sections(), sections);
  // The line moved from 96 to 33: addresses taken before a rebuild no longer hold.
  EXPECT_NE(line, compactedLine);
}

TEST(ObjectStoreRedrawTest, AWaitingKeyStopsOnlyTheScreen) {
  StoreScene scene("text ab\n");
  scene.Line(-100, 0, 100, 0);
  scene.Line(0, -100, 0, 100);
  EXPECT_EQ(scene.s.device.ReadKey(), 'a');  // "b" waits
  // Clears earlier drawing, so that the pixels counted next can come only from the redraw.
  scene.s.device.ClearViewport();
  scene.store.RedrawObjects();
  EXPECT_EQ(scene.Count(15), 0) << "the screen stops before the first object";
  // The extent, like a file or the printer, gets every object.
  const display::ViewExtent extent = scene.renderer.PictureExtent([&] { scene.store.RedrawObjects(); });
  EXPECT_EQ(extent.umin, -100);
  EXPECT_EQ(extent.vmax, 100);
  std::ostringstream file;
  scene.renderer.SetPlotFile(&file);
  scene.renderer.SetMode(OutputMode::kPenPlot);
  scene.store.RedrawObjects();
  scene.renderer.SetMode(OutputMode::kScreen);
  // Each line object gives two rows, the first ending in the colour 15 and the second in 0.
  EXPECT_EQ(file.str(), "-100.00  0.00 15\r\n100.00  0.00 0\r\n 0.00 -100.00 15\r\n 0.00 100.00 0\r\n");
  EXPECT_EQ(scene.s.device.ReadKey(), 'b') << "the key stays for the caller";
}

TEST(ObjectStoreRedrawTest, OnlyDisplayedObjectsAreDrawn) {
  StoreScene scene;
  const std::int32_t hidden = scene.Line(-100, 10, 100, 10);
  const std::int32_t deleted = scene.Line(-100, -10, 100, -10);
  // The displayed line gets its own colour, so any pixel of 15 would betray the hidden or the
  // deleted one.
  scene.s.screen.SetDrawingColour(12);
  scene.Line(0, -100, 0, 100);
  scene.store.SetAttributes(hidden, kHidden, 15, 0);
  scene.store.SetAttributes(deleted, kDeleted, 15, 0);
  scene.s.device.ClearViewport();
  scene.store.RedrawObjects();
  EXPECT_EQ(scene.Count(15), 0);
  EXPECT_GT(scene.Count(12), 150);
}

TEST(ObjectStoreLimitsTest, NumbersDoNotWrapAtTheTopOfTheirRange) {
  StoreScene scene("text q\n");
  scene.Point(0, 0);
  // As a drawing file with high object numbers leaves the store.
  scene.store.RaiseHighestNumber(kMaxObjectNumber - 1);
  const std::int32_t last = scene.Line(0, 0, 1, 1);
  EXPECT_EQ(scene.store.LoadHeader(last).number, kMaxObjectNumber);
  const StoreCounters counters = scene.store.Counters();
  const std::vector<float> cells = scene.CellsFrom(0, counters.end + 1);
  // Address 0 reports the refusal. Counters and cells must stay as they were, so a failed creation
  // leaves no half-made record.
  EXPECT_EQ(scene.Point(2, 2), 0);
  EXPECT_TRUE(scene.s.TextAreaShows({"Нет места для нового объекта"_cp}));
  EXPECT_EQ(scene.store.Counters(), counters);
  EXPECT_EQ(scene.CellsFrom(0, counters.end + 1), cells);
  EXPECT_EQ(scene.values.Pointer(), 0) << "the refused point's values are taken off the stack";
}

// 32766 nodes are the most a polyline may have. One more is refused before anything is counted,
// while the longest must still load with every point.
TEST(ObjectStoreLimitsTest, APolylineLongerThanAShapeIsRefused) {
  StoreScene scene("text q\n");
  const std::vector<float> c(32767, 1.0f);
  EXPECT_EQ(NewPolyline(scene.store, 32767, c, c, c), 0);
  EXPECT_TRUE(scene.s.TextAreaShows({"Нет места для нового объекта"_cp}));
  EXPECT_EQ(scene.store.Counters().count, 0);
  const std::int32_t longest = NewPolyline(scene.store, 32766, c, c, c);
  ASSERT_NE(longest, 0);
  scene.store.RegisterObject(kPolylineKind);
  scene.store.LoadGeometry(longest);
  EXPECT_EQ(scene.buffer.PointCount(), 32766);
}

}  // namespace
}  // namespace objects
