/*
 * Pins the sizes ComputeMetrics derives from the client width and height: character size, row
 * step, column width and the place of the text area.
 */
#include "ui/screen_metrics.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

struct HeightCase {
  int16_t clientHeight;
  int16_t charHeight;
};

class CharHeightTest : public testing::TestWithParam<HeightCase> {};

TEST_P(CharHeightTest, FollowsTheRowRule) {
  EXPECT_EQ(ComputeMetrics(640, GetParam().clientHeight).charHeight, GetParam().charHeight);
}

// The height never falls below 7 here, even for a client one pixel high.
INSTANTIATE_TEST_SUITE_P(Heights, CharHeightTest,
                         testing::Values(HeightCase{450, 7}, HeightCase{449, 7},
                                         HeightCase{600, 10}, HeightCase{500, 8},
                                         HeightCase{1080, 19}, HeightCase{1, 7}));

TEST(ScreenMetricsTest, CharWidthWidensAbove800) {
  EXPECT_EQ(ComputeMetrics(800, 480).charWidth, 7);
  EXPECT_EQ(ComputeMetrics(801, 480).charWidth, 10);
}

// 104 is four rows of 25 + 1, and the three columns share the 1816 pixels left of the width, 605
// each.
TEST(ScreenMetricsTest, DerivedValuesAt1920x1080) {
  const ScreenMetrics m = ComputeMetrics(1920, 1080);
  EXPECT_EQ(m.rowStep, 25);
  EXPECT_EQ(m.textAreaHeight, 104);
  EXPECT_EQ(m.columnWidth, (1920 - 104) / 3);
  EXPECT_EQ(m.textAreaTop, 1080 - 104);
}

// Row n has its baseline at 14 * (n + 1) - 1, so row 3 ends at 55, the last line of an area 56
// high.
TEST(ScreenMetricsTest, RowBaselinesAreOneRowStepPlusOneApart) {
  const ScreenMetrics m = ComputeMetrics(640, 480);  // row step 13
  EXPECT_EQ(m.RowBaseline(0), 13);
  EXPECT_EQ(m.RowBaseline(1), 27);
  EXPECT_EQ(m.RowBaseline(3), 55);
  EXPECT_LT(m.RowBaseline(3), m.textAreaHeight);
}

}  // namespace
}  // namespace ui
