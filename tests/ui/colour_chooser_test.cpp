/*
 * Drives the colour chooser with scripted keys on a headless screen and checks what it leaves in
 * the caller's selection and values. ChooseColour writes its result back through the selection
 * argument, with -1 for a cancelled choice, and changes the values in place as keys arrive. The
 * table of cases covers moving, ending and editing; separate tests cover the integer limits and
 * the pixels drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "screen_fixture.h"
#include "ui/prompts.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

// Builds an unfinished script line: Repeat("left", 2) gives "key left left", so a caller can
// append " enter" to the same line.
std::string Repeat(const std::string& key, int times) {
  std::string keys = "key";
  for (int i = 0; i < times; ++i) keys += " " + key;
  return keys;
}

// Only the value of colour 3 is compared, so the cases that edit a value start on colour 3.
struct ChooseCase {
  std::string name;
  int start;
  bool showValues;
  std::string script;
  int selection;
  int16_t valueOf3;  // values start as 100 each
};

class ChooseColourTest : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseColourTest, MovesAndEnds) {
  const ChooseCase& c = GetParam();
  HeadlessScreen s(c.script);
  Prompts prompts(s.screen);
  std::array<int16_t, 16> values;
  values.fill(100);
  int selection = c.start;
  prompts.ChooseColour("Pen", c.showValues, selection, values);
  EXPECT_EQ(selection, c.selection);
  EXPECT_EQ(values[3], c.valueOf3);
}

// From 3, twenty Rights would reach 23 but stop at 15. From 0, Right gives 1 and Left then stays
// at 1. Three Ups and one Down turn 100 into 102. An edit of 7.6 is stored rounded as 8, and there
// the first Enter ends the edit while the second ends the chooser. A start of 99 is taken as 15,
// so one Left gives 14.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChooseColourTest,
    ::testing::Values(
        ChooseCase{"RightStopsAt15", 3, false, Repeat("right", 20) + " enter", 15, 100},
        ChooseCase{"LeftStopsAt1", 3, false, Repeat("left", 5) + " enter", 1, 100},
        ChooseCase{"ZeroOnlyAsTheStart", 0, false, "key enter", 0, 100},
        ChooseCase{"ZeroIsLeftForGood", 0, false, "key right left enter", 1, 100},
        ChooseCase{"EscCancels", 3, false, "key right esc", -1, 100},
        ChooseCase{"BracketCancels", 3, false, "text [", -1, 100},
        ChooseCase{"BracketChooses", 3, false, "key right\ntext ]", 4, 100},
        ChooseCase{"SpaceChoosesWithoutValues", 3, false, "key space", 3, 100},
        ChooseCase{"UpAndDownChangeTheValue", 3, true, "key up up up down enter", 3, 102},
        ChooseCase{"SpaceEditsTheValue", 3, true, "key space\ntext 7.6\nkey enter enter", 3, 8},
        ChooseCase{"CancelledEditKeepsTheValue", 3, true, "key space\ntext 7\nkey esc enter", 3,
                   100},
        ChooseCase{"OtherKeysGoOn", 3, true, "text ab\nkey enter", 3, 100},
        ChooseCase{"StartBelowTheRangeIsColour0", -5, false, "key enter", 0, 100},
        ChooseCase{"StartAboveTheRangeIsColour15", 99, false, "key left enter", 14, 100}),
    [](const ::testing::TestParamInfo<ChooseCase>& info) { return info.param.name; });

TEST(ChooseColourEdgeTest, ValuesStopAtTheIntegerLimits) {
  // Up at 32767 must do nothing, so two Downs give 32765; wrapping round would end at 32766. Down
  // at -32768 must likewise stay put.
  HeadlessScreen s("key up down down\nkey right down\nkey enter");
  Prompts prompts(s.screen);
  std::array<int16_t, 16> values{};
  values[3] = 32767;
  values[4] = -32768;
  int selection = 3;
  prompts.ChooseColour("Pen", true, selection, values);
  EXPECT_EQ(values[3], 32765);
  EXPECT_EQ(values[4], -32768);
}

TEST(ChooseColourScreenTest, SwatchesShowTheColoursAndTheMarkerMoves) {
  // The repaint while the chooser waits after Right lets the test look at the marker.
  HeadlessScreen s("key right\nresize 640x480\nkey enter");
  // Starting at -1 makes both checks fail if the hook never runs.
  int marker_at_6 = -1, marker_at_5 = -1;
  s.device.SetPaintHook([&] {
    marker_at_6 = s.CountInTextArea(15, 35 * 6 + 86, 26, 35 * 6 + 86 + 35, 33);
    marker_at_5 = s.CountInTextArea(15, 35 * 5 + 86, 26, 35 * 5 + 86 + 35, 33);
  });
  Prompts prompts(s.screen);
  std::array<int16_t, 16> values{};
  int selection = 5;
  prompts.ChooseColour("Pen", false, selection, values);
  EXPECT_EQ(selection, 6);
  EXPECT_GT(marker_at_6, 0);
  EXPECT_EQ(marker_at_5, 0);
  // The marker is taken away once a key is read.
  EXPECT_EQ(s.CountInTextArea(15, 35 * 6 + 86, 26, 35 * 6 + 86 + 35, 33), 0);
  for (int i = 1; i < 16; ++i) {
    const int x = 84 + 35 * i;
    // Filled from x + 3 to x + 32 on the rows 3..15 inside the frame; the last swatch runs
    // past a 640-pixel screen.
    const int columns = std::min(x + 33, 640) - (x + 3);
    // The area's right and bottom bounds are exclusive. A full swatch is 30 x 13 = 390 pixels; for
    // colour 15 x is 609, so only columns 612 to 639 fit, giving 28 x 13 = 364.
    EXPECT_EQ(s.CountInTextArea(i, x + 3, 3, x + 33, 16), columns * 13) << i;
  }
}

}  // namespace
}  // namespace ui
