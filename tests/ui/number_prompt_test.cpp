/*
 * Types into Prompts by script and checks the status returned, the value left behind and the
 * traces on the screen. PromptNumber is run through a table of inputs first, then through tests of
 * its echo, its refusal of a bad entry, its pause and its hold on the mouse. PromptInteger follows
 * with rounding, limits and the cases that keep the old value. A script has to bring each prompt
 * to an end with a finishing or cancelling key, since a refused entry leaves the prompt waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"
#include "ui/prompts.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

struct NumberCase {
  std::string name;
  std::string script;
  // kEmpty means finished with nothing typed and kCancelled means given up; both leave the value
  // as it was. Only kEntered goes with a new one.
  PromptStatus status;
  float value;  // the default is 2.5
};

class PromptNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PromptNumberTest, ReadsTheTypedNumber) {
  const NumberCase& c = GetParam();
  HeadlessScreen s(c.script);
  Prompts prompts(s.screen);
  float value = 2.5f;
  EXPECT_EQ(prompts.PromptNumber("Value", value), c.status);
  EXPECT_FLOAT_EQ(value, c.value);
  // The mouse must be free again however the prompt ended, cancelling included.
  EXPECT_FALSE(s.window.captured());
}

// A refused entry stays in place for editing: "1,5" fails on Enter, two backspaces leave "1", and
// ".5" makes it 1.5. Likewise the refused "." followed by "3" gives 0.3. Backspacing to nothing
// counts as empty, so the default 2.5 stands. In the last case Enter is refused too, and it takes
// the Esc to end the prompt.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PromptNumberTest,
    ::testing::Values(
        NumberCase{"EnterAtOnceKeepsTheDefault", "key enter", PromptStatus::kEmpty, 2.5f},
        NumberCase{"SpaceAtOnceKeepsTheDefault", "key space", PromptStatus::kEmpty, 2.5f},
        NumberCase{"NegativeWithFraction", "text -12.75\nkey enter", PromptStatus::kEntered, -12.75f},
        NumberCase{"LeadingCommaSkipped", "text ,3\nkey enter", PromptStatus::kEntered, 3.0f},
        NumberCase{"MinusPointFive", "text -.5\nkey enter", PromptStatus::kEntered, -0.5f},
        // What is no number is refused and stays to be corrected, or cancelled.
        NumberCase{"LetterIsCorrected", "text B\nkey enter backspace\ntext 4\nkey enter", PromptStatus::kEntered,
                   4.0f},
        NumberCase{"TypedTextIsKeptForTheCorrection", "text 1,5\nkey enter backspace backspace\ntext .5\nkey enter",
                   PromptStatus::kEntered, 1.5f},
        NumberCase{"LonePointIsRefused", "text .\nkey space\ntext 3\nkey enter", PromptStatus::kEntered, 0.3f},
        NumberCase{"EscAfterARefusalCancels", "text 1.2.3\nkey enter esc", PromptStatus::kCancelled, 2.5f},
        NumberCase{"ExponentIsRead", "text -2e3\nkey enter", PromptStatus::kEntered, -2000.0f},
        NumberCase{"SpaceFinishes", "text 7\nkey space", PromptStatus::kEntered, 7.0f},
        NumberCase{"BracketFinishes", "text 8]", PromptStatus::kEntered, 8.0f},
        NumberCase{"EscCancels", "text 123\nkey esc", PromptStatus::kCancelled, 2.5f},
        NumberCase{"BracketCancels", "text 123[", PromptStatus::kCancelled, 2.5f},
        NumberCase{"BackspaceRemovesTheLast", "text 12\nkey backspace\ntext 3\nkey enter",
                   PromptStatus::kEntered, 13.0f},
        NumberCase{"BackspaceOnEmptyDoesNothing", "key backspace backspace\ntext 4\nkey enter",
                   PromptStatus::kEntered, 4.0f},
        NumberCase{"BackspaceToEmptyKeepsTheDefault", "text 9\nkey backspace enter",
                   PromptStatus::kEmpty, 2.5f},
        NumberCase{"CursorKeysAreIgnored", "text 1\nkey left pgdn delete\ntext 2\nkey enter",
                   PromptStatus::kEntered, 12.0f},
        NumberCase{"CyrillicArrivesAsLatin", "text ю5\nkey enter\nkey esc", PromptStatus::kCancelled, 2.5f}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST(PromptNumberScreenTest, EchoesTheTypedCharactersAfterTheTitle) {
  HeadlessScreen s("text 4\nkey enter");
  Prompts prompts(s.screen);
  float value = 0;
  prompts.PromptNumber("N", value);
  // Title length 1: the typed "4" at column 21 of 8 pixels, the echo at column 24, the result
  // "     4.000" from column 29; the title part ends at 5 + 17 * 7 = 124.
  const int base = s.screen.Metrics().RowBaseline(0);
  // Column 21 of 8 pixels is x = 168 to 175. The bound base + 1 is left out of the count, so the
  // baseline row itself is the last one looked at.
  EXPECT_GT(s.CountInTextArea(15, 168, base - 8, 176, base + 1), 0);
  EXPECT_GT(s.CountInTextArea(15, 192, base - 8, 200, base + 1), 0);
  EXPECT_EQ(s.CountInTextArea(15, 124, base - 8, 168, base + 1), 0);
  // The result is set 7 pixels to a character, so its five leading blanks end at 232 + 35 = 267
  // and "4.000" fills the 35 pixels after that.
  EXPECT_GT(s.CountInTextArea(15, 232 + 5 * 7, base - 8, 232 + 10 * 7, base + 1), 0);
}

TEST(PromptNumberScreenTest, RefusalSaysSoAndShowsTheEntryAgain) {
  // Esc leaves the text area as the refusal drew it: the "x" typed at column 21 and nothing at
  // column 24, where an accepted entry is echoed; row 1 says why.
  HeadlessScreen s("text x\nkey enter esc");
  Prompts prompts(s.screen);
  float value = 1;
  EXPECT_EQ(prompts.PromptNumber("N", value), PromptStatus::kCancelled);
  const ScreenMetrics& m = s.screen.Metrics();
  const int base = m.RowBaseline(0), base1 = m.RowBaseline(1);
  EXPECT_GT(s.CountInTextArea(15, 168, base - 8, 176, base + 1), 0);
  EXPECT_EQ(s.CountInTextArea(15, 192, base - 8, 200, base + 1), 0);
  EXPECT_GT(s.CountInTextArea(15, 0, base1 - m.charHeight, 300, base1 + 1), 0);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(PromptNumberScreenTest, PausesAfterTheEntry) {
  HeadlessScreen s("text 4\nkey enter");
  Prompts prompts(s.screen);
  float value = 0;
  prompts.PromptNumber("N", value);
  // The fixture's clock moves only when something sleeps on it, so this is the time the prompt
  // chose to wait, and the test itself takes none of it.
  EXPECT_GE(s.clock.elapsed_ms(), 400);
}

TEST(PromptNumberScreenTest, ConfinesTheMouseWhileAskingAndSurvivesAPaint) {
  // The resize repaints the window while the prompt waits, which also resets the viewport.
  HeadlessScreen s("text 1\nresize 640x480\ntext 2\nkey enter");
  bool captured = false;
  platform::Rect confinement;
  // State is taken during the paint because the capture is already released when PromptNumber
  // returns. The hook is set after the fixture's first paint, so it sees the one caused by the
  // resize.
  s.device.SetPaintHook([&] {
    captured = s.window.captured();
    confinement = s.window.confinement();
  });
  Prompts prompts(s.screen);
  float value = 0;
  EXPECT_EQ(prompts.PromptNumber("N", value), PromptStatus::kEntered);
  EXPECT_FLOAT_EQ(value, 12.0f);
  EXPECT_TRUE(captured);
  // 424 is the top of the text area at 640 x 480, so the mouse is kept to the drawing above it.
  EXPECT_EQ(confinement.bottom, 424);
  EXPECT_FALSE(s.window.captured());
  // The "2" typed after the paint stands in the text area, column 22.
  const int base = s.screen.Metrics().RowBaseline(0);
  EXPECT_GT(s.CountInTextArea(15, 176, base - 8, 184, base + 1), 0);
}

struct IntegerCase {
  std::string typed;
  int16_t value;
};

class PromptIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(PromptIntegerTest, RoundsToTheNearest) {
  HeadlessScreen s("text " + GetParam().typed + "\nkey enter");
  Prompts prompts(s.screen);
  // No case expects 5, so a prompt that left the value alone would fail.
  int16_t value = 5;
  EXPECT_EQ(prompts.PromptInteger("N", value), PromptStatus::kEntered);
  EXPECT_EQ(value, GetParam().value);
}

// Halves go away from zero, 2.5 to 3 and -2.5 to -3, and not to the even neighbour. Entries beyond
// 16 bits stop at the nearest limit and do not wrap round.
INSTANTIATE_TEST_SUITE_P(Inputs, PromptIntegerTest,
                         ::testing::Values(IntegerCase{"2.4", 2}, IntegerCase{"2.6", 3},
                                           IntegerCase{"2.5", 3}, IntegerCase{"-2.5", -3},
                                           IntegerCase{"99999", 32767},
                                           IntegerCase{"-99999", -32768}));

TEST(PromptIntegerEdgeTest, EmptyOrCancelledKeepsTheValue) {
  // One script serves two prompts: the first Enter ends one as empty, and the 8 with Esc is typed
  // into the other.
  HeadlessScreen s("key enter\ntext 8\nkey esc");
  Prompts prompts(s.screen);
  int16_t value = -4;
  EXPECT_EQ(prompts.PromptInteger("N", value), PromptStatus::kEmpty);
  EXPECT_EQ(prompts.PromptInteger("N", value), PromptStatus::kCancelled);
  EXPECT_EQ(value, -4);
}

}  // namespace
}  // namespace ui
