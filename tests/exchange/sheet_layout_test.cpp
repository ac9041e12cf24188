// Counting the sheets a picture needs and placing its points on them.

#include "exchange/sheet_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace exchange {
namespace {

struct SheetCountCase {
  const char* name;
  display::ViewExtent extent;
  float scale;
  int axisMode;
  long sheetsX, sheetsY;
};

class SheetCount : public ::testing::TestWithParam<SheetCountCase> {};

TEST_P(SheetCount, RoundsUpFromAlmostHalfASheet) {
  const SheetCountCase& c = GetParam();
  const SheetLayout l = LayOutSheets(c.extent, c.scale, 0, 0, c.axisMode, SheetSize{}, 600, 600);
  EXPECT_EQ(l.sheetsX, c.sheetsX);
  EXPECT_EQ(l.sheetsY, c.sheetsY);
  EXPECT_EQ(l.sheetsAll, c.sheetsX * c.sheetsY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetCount,
    ::testing::Values(SheetCountCase{"Wider300mmNeedsTwo", {0, 0, 300, 100}, 1, 0, 2, 1},
                      SheetCountCase{"ExactFitIsOne", {0, 0, 203.2, 278.1}, 1, 0, 1, 1},
                      SheetCountCase{"EmptyIsOne", {5, 5, 5, 5}, 1, 0, 1, 1},
                      // Two hundredths of a sheet over make another, half a hundredth does not.
                      SheetCountCase{"TwoHundredthsOverMakeTwo", {0, 0, 203.2 * 1.02, 10}, 1, 0, 2, 1},
                      SheetCountCase{"AHairOverIsStillOne", {0, 0, 203.2 * 1.005, 10}, 1, 0, 1, 1},
                      SheetCountCase{"ScaleCounts", {0, 0, 150, 139.05}, 4, 0, 3, 2},
                      // Turned, the wide drawing counts its sheets along the sheet's length.
                      SheetCountCase{"TurnedCountsAlongTheLength", {0, 0, 300, 100}, 1, 1, 1, 2},
                      SheetCountCase{"NegativeCornersOrdered", {-300, -100, 0, 0}, 1, 0, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetCount, ScalesBeyondAnyPaperStayCountable) {
  const SheetLayout l = LayOutSheets({0, 0, 1000, 1000}, 1e30f, 0, 0, 0, SheetSize{}, 600, 600);
  EXPECT_GT(l.sheetsAll, kMostSheets);
  EXPECT_GT(l.sheetsX, 0);
}

TEST(SheetLayout, TurnedExtentIsOrdered) {
  const SheetLayout l = LayOutSheets({10, 20, 110, 220}, 1, 0, 0, 1, SheetSize{}, 600, 600);
  // (x, y) -> (-y, x)
  EXPECT_FLOAT_EQ(l.x0, -220);
  EXPECT_FLOAT_EQ(l.x1, -20);
  EXPECT_FLOAT_EQ(l.y0, 10);
  EXPECT_FLOAT_EQ(l.y1, 110);
}

TEST(PlotDot, FromTheTopLeftOfTheDrawingWithOffsetsInDots) {
  SheetLayout l = LayOutSheets({10, 20, 210, 220}, 2, 5, 7, 0, SheetSize{}, 600, 300);
  ASSERT_EQ(l.sheetsX, 2);
  const float dx = 25.4f / 600, dy = 25.4f / 300;
  // The top left corner lies at the offsets.
  Dot d = PlotDot(l, 10, 220);
  EXPECT_EQ(d.column, 118);  // 5 mm / 0.0423 mm
  EXPECT_EQ(d.line, 83);     // 7 mm / 0.0847 mm
  // The bottom right corner: 400 mm right, 400 mm down, past the offsets.
  d = PlotDot(l, 210, 20);
  EXPECT_EQ(d.column, std::lround(405 / dx));
  EXPECT_EQ(d.line, std::lround(407 / dy));
  // On the second sheet of the row everything moves left by a sheet width.
  NextSheet(l, SheetSize{});
  d = PlotDot(l, 210, 20);
  EXPECT_EQ(d.column, std::lround((405 - 203.2f) / dx));
  EXPECT_EQ(d.line, std::lround(407 / dy));
}

TEST(PlotDot, TurnedDrawingRunsItsXDownTheSheet) {
  const SheetLayout l = LayOutSheets({0, 0, 100, 50}, 1, 0, 0, 1, SheetSize{}, 254, 254);
  // 0.1 mm a dot. Turned: x0 = -50, y1 = 100; the drawing's origin goes to the bottom left.
  Dot d = PlotDot(l, 0, 0);
  EXPECT_EQ(d.column, 500);
  EXPECT_EQ(d.line, 1000);
  d = PlotDot(l, 100, 50);  // -> (-50, 100): top left
  EXPECT_EQ(d.column, 0);
  EXPECT_EQ(d.line, 0);
}

TEST(NextSheet, AlongTheRowThenDown) {
  SheetLayout l = LayOutSheets({0, 0, 400, 500}, 1, 0, 0, 0, SheetSize{100, 200}, 600, 600);
  ASSERT_EQ(l.sheetsX, 4);
  ASSERT_EQ(l.sheetsY, 3);
  struct At {
    int column, row;
    float x, y;
  };
  const At order[] = {{2, 1, 100, 0}, {3, 1, 200, 0}, {4, 1, 300, 0}, {1, 2, 0, 200}, {2, 2, 100, 200}};
  for (const At& want : order) {
    NextSheet(l, SheetSize{100, 200});
    EXPECT_EQ(l.column, want.column);
    EXPECT_EQ(l.row, want.row);
    EXPECT_FLOAT_EQ(l.sheetOffsetX, want.x);
    EXPECT_FLOAT_EQ(l.sheetOffsetY, want.y);
  }
}

}  // namespace
}  // namespace exchange
