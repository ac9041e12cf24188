/*
 * Checks the text screen by what it puts on a headless window: message rows, raised and lowered
 * text, colour schemes, frames, the status box and alerts. Most tests draw something and then
 * count pixels of one colour or take the bounding box of the ink in a rectangle. Text-area helpers
 * use coordinates relative to that area, while ColourAt takes window coordinates. Alerts and
 * questions are checked through the recorded messages and the keys they consume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/code_page.h"
#include "base/message_host.h"

#include "screen_fixture.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

// The ink of text colour 15 in a text-area rectangle: its bounding box.
struct Ink {
  // The limits start inverted, beyond any screen coordinate, so the first pixel found sets all
  // four through min and max. Without ink right stays -1, which empty() tests; height() is then a
  // large negative number, so check for emptiness before comparing heights.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
  int height() const { return bottom - top + 1; }
};

Ink InkIn(HeadlessScreen& s, int x1, int y1, int x2, int y2) {
  Ink ink;
  // Moves text-area rows to window rows; the right and bottom limits of the rectangle are
  // exclusive.
  const int top = s.screen.Metrics().textAreaTop;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (s.ColourAt(x, y + top) == 15) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The band of text row r at 640 x 480 (baselines 13, 27, 41, 55).
int RowInk(HeadlessScreen& s, int row) {
  // Bands of neighbouring rows do not overlap: baseline 13 covers y 5 to 15 and baseline 27 covers
  // 19 to 29.
  const int baseline = s.screen.Metrics().RowBaseline(row);
  return s.CountInTextArea(15, 0, baseline - 8, 640, baseline + 3);
}

TEST(MessageRowsTest, LaterRowsWriteOverAndRowZeroClears) {
  HeadlessScreen s("");
  // Row 0 has to come first, because writing it clears the other rows.
  for (int row = 0; row < 4; ++row) s.screen.ShowMessage(row, "ABC"_cp);
  const int row2Before = RowInk(s, 2);
  s.screen.ShowMessage(2, "Z"_cp);
  for (int row : {0, 1, 3}) EXPECT_GT(RowInk(s, row), 0) << row;
  // "BC" of the old row 2 are still there.
  EXPECT_FALSE(InkIn(s, 8, 30, 22, 44).empty());
  EXPECT_NE(RowInk(s, 2), row2Before);

  s.screen.ShowMessage(0, "A"_cp);
  EXPECT_GT(RowInk(s, 0), 0);
  for (int row : {1, 2, 3}) EXPECT_EQ(RowInk(s, row), 0) << row;
}

TEST(MessageRowsTest, MessageLeavesTheDrawingInteriorSelected) {
  HeadlessScreen s("");
  s.screen.ShowMessage(1, "X"_cp);
  // Pixel (0, 0) of the drawing interior is window pixel (2, 2); with the text area still
  // selected, the dot would land far below it.
  s.device.PlotPixel(0, 0, 12);
  EXPECT_EQ(s.ColourAt(2, 2), 12);
}

class MarkerTextTest : public ::testing::Test {
 protected:
  // Text 28 pixels high and wide on a cleared text area; the second character cell.
  Ink SecondCell(std::string_view text, MarkerMode mode) {
    // The calls within a test share one screen, so ink left from the previous text would widen the
    // bounding box.
    s_.screen.ClearTextArea();
    s_.screen.SetMarkers(mode);
    s_.screen.DrawText(text, 10, 45, 28, 28);
    return InkIn(s_, 38, 0, 66, 56);
  }
  Ink FirstCell(std::string_view text, MarkerMode mode) {
    s_.screen.ClearTextArea();
    s_.screen.SetMarkers(mode);
    s_.screen.DrawText(text, 10, 45, 28, 28);
    return InkIn(s_, 10, 0, 38, 56);
  }
  HeadlessScreen s_{""};
};

TEST_F(MarkerTextTest, SuperscriptIsRaisedAndSmaller) {
  const Ink normal = SecondCell("x2", MarkerMode::kHidden);
  const Ink raised = SecondCell("x|2", MarkerMode::kHidden);
  ASSERT_FALSE(normal.empty());
  // An empty box has bottom -1 and a negative height, so the comparisons below would pass with
  // nothing drawn.
  ASSERT_FALSE(raised.empty());
  EXPECT_LT(raised.bottom, normal.bottom - 10);
  EXPECT_LT(raised.height(), normal.height());
}

TEST_F(MarkerTextTest, SubscriptIsLoweredAndSmaller) {
  const Ink normal = SecondCell("x2", MarkerMode::kHidden);
  const Ink lowered = SecondCell("x\\2", MarkerMode::kHidden);
  // A quarter of the 28 pixel height is 7, so the lowered baseline is near 45 + 7 = 52, still
  // inside the scanned 56 rows.
  EXPECT_GT(lowered.bottom, normal.bottom);
  EXPECT_LT(lowered.height(), normal.height());
}

TEST_F(MarkerTextTest, SecondMarkerReturnsToTheBaseline) {
  const Ink normal = SecondCell("x2", MarkerMode::kHidden);
  // The first marker raises x and the second ends that; hidden markers take no cell, so the 2
  // still falls into the second one.
  EXPECT_EQ(SecondCell("|x|2", MarkerMode::kHidden).bottom, normal.bottom);
}

TEST_F(MarkerTextTest, ModesDecideWhetherTheMarkerIsDrawn) {
  EXPECT_TRUE(FirstCell("|", MarkerMode::kHidden).empty());
  EXPECT_FALSE(FirstCell("|", MarkerMode::kShown).empty());
  EXPECT_FALSE(FirstCell("\\", MarkerMode::kLiteral).empty());
  // Shown markers still switch; literal ones do not.
  const Ink normal = SecondCell("x2", MarkerMode::kHidden);
  EXPECT_EQ(SecondCell("|2", MarkerMode::kLiteral).bottom, normal.bottom);
  // A shown marker fills the first cell itself, which puts the raised 2 in the second cell without
  // a leading x.
  EXPECT_LT(SecondCell("|2", MarkerMode::kShown).bottom, normal.bottom - 10);
}

TEST_F(MarkerTextTest, TinyTextIsDots) {
  s_.screen.ClearTextArea();
  s_.screen.DrawText("AAA", 10, 30, 2, 2);
  // One pixel for each of the three characters.
  EXPECT_EQ(s_.CountInTextArea(15, 0, 0, 640, 56), 3);
}

TEST(ColourSchemeTest, ClearTextAreaUsesTheSchemeBackground) {
  HeadlessScreen s("");
  s.screen.ClearTextArea();
  EXPECT_EQ(s.CountInTextArea(0, 2, 2, 638, 54), 636 * 52);
  s.screen.ToggleColourScheme();
  EXPECT_EQ(s.screen.Scheme(), ColourScheme::Light());
  s.screen.ClearTextArea();
  EXPECT_EQ(s.CountInTextArea(7, 2, 2, 638, 54), 636 * 52);
  s.screen.ToggleColourScheme();
  EXPECT_EQ(s.screen.Scheme(), ColourScheme::Dark());
}

TEST(ColourSchemeTest, AnOwnSchemeIsNotToggled) {
  const ColourScheme own{14, 1, 15, 0, 9};
  // A scheme that is neither the dark nor the light one has no counterpart and comes back
  // unchanged.
  EXPECT_EQ(Toggled(own), own);
}

TEST(ScreenLifecycleTest, InitDrawsTheBorderOfTheDrawingArea) {
  HeadlessScreen s("");
  const int top = s.screen.Metrics().textAreaTop;  // 424
  EXPECT_EQ(s.ColourAt(100, 0), 9);
  EXPECT_EQ(s.ColourAt(638, 100), 9);
  EXPECT_EQ(s.ColourAt(100, top - 3), 9);
  EXPECT_EQ(s.ColourAt(100, 1), 0);
  EXPECT_EQ(s.screen.DrawingColour(), 15);
  EXPECT_EQ(s.screen.Level(), 0);
  EXPECT_EQ(s.screen.Keyboard(), KeyboardMode::kLatin);
}

TEST(ScreenLifecycleTest, ResetScreenFramesTheWindowTheLayoutSelects) {
  HeadlessScreen s("");
  int selected = 0;
  // The hook runs inside ResetScreen, before the frame is drawn, so the frame follows the window
  // chosen here: x 100 to 299, y 50 to 149.
  s.screen.hooks.selectLayout = [&](int layout) {
    selected = layout;
    s.screen.SetDrawingWindow({100, 50, 200, 100});
  };
  s.screen.ResetScreen(3);
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(s.ColourAt(150, 51), 9);   // top edge, y = 1
  EXPECT_EQ(s.ColourAt(299, 100), 9);  // right edge, x = width - 1
  EXPECT_EQ(s.ColourAt(150, 148), 9);  // bottom edge, y = height - 2
  EXPECT_EQ(s.ColourAt(101, 100), 9);  // left edge, x = 1
  EXPECT_EQ(s.ColourAt(150, 100), 0);  // cleared inside
}

TEST(ScreenLifecycleTest, ResetScreenFollowsANewClientSize) {
  HeadlessScreen s("resize 1024x768\ntext 1");
  // Reading the key "1" also takes in the resize scripted before it, so ResetScreen lays out for
  // the new size.
  s.device.ReadKey();
  s.screen.ResetScreen(1);
  EXPECT_EQ(s.screen.Metrics().clientWidth, 1024);
  EXPECT_EQ(s.screen.Metrics().charWidth, 10);
  EXPECT_EQ(s.screen.Metrics().charHeight, 13);
  EXPECT_EQ(s.ColourAt(1023, 100), 9);
}

TEST(ScreenLifecycleTest, StatusBoxShowsColourAndLevel) {
  HeadlessScreen s("");
  s.screen.SetDrawingColour(12);
  s.screen.SetLevel(8);
  s.screen.StatusBox();
  // The interior starts at (2, 2): swatch at 4..10 x 4..11, the level from x = 11.
  EXPECT_EQ(s.Count(12, 4, 4, 11, 12), 7 * 8);
  // The same count over the whole drawing area shows that no pixel outside the swatch has the
  // colour.
  EXPECT_EQ(s.Count(12, 0, 0, 640, 424), 7 * 8);
  EXPECT_GT(s.Count(15, 11, 4, 20, 13), 0);
}

// An alert leaves its text on its row and takes one key; a cursor key arrives as 0 and its code,
// and only the whole-key alert takes the code along.
TEST(ScreenAlertTest, ShowsTheTextOnItsRowAndTakesItsKey) {
  struct Case {
    const char* name;
    std::function<void(TextScreen&)> alert;
    std::pair<int, std::string> shown;
    // The first byte the alert leaves unread. Up arrives as 0 and 72: an alert that takes one byte
    // leaves 72, the one that takes both leaves the scripted 'a'.
    uint8_t nextKey;
  };
  const Case cases[] = {
      {"alert", [](TextScreen& t) { base::Alert(t, "AB"_cp); }, {0, "AB"}, 72},
      {"alert on row 2", [](TextScreen& t) { base::Alert(t, "C"_cp, 2); }, {2, "C"}, 72},
      {"whole key", [](TextScreen& t) { t.AlertWholeKey("D"_cp, 1); }, {1, "D"}, 'a'},
  };
  for (const Case& c : cases) {
    HeadlessScreen s("key Up\ntext a\n");
    c.alert(s.screen);
    // Must stop the test on failure, since back() on an empty list is undefined.
    ASSERT_FALSE(s.screen.Content().messages.empty()) << c.name;
    EXPECT_EQ(s.screen.Content().messages.back(), c.shown) << c.name;
    EXPECT_EQ(s.device.ReadKey(), c.nextKey) << c.name;
  }
}

// A (Y/N) question is answered yes by Y in either case only.
TEST(ScreenAlertTest, AskYesTakesOnlyYAsYes) {
  const std::pair<const char*, bool> answers[] = {
      {"text Y\n", true}, {"text y\n", true}, {"text N\n", false}, {"key Esc\n", false}, {"key Enter\n", false}};
  for (const auto& [script, yes] : answers) {
    HeadlessScreen s(script);
    EXPECT_EQ(s.screen.AskYes("Q?"_cp, 1), yes) << script;
    // The question stays recorded on its row after the answer, whichever key was pressed.
    EXPECT_EQ(s.screen.Content().messages.back(), std::make_pair(1, std::string("Q?"))) << script;
  }
}

}  // namespace
}  // namespace ui
