/*
 * Drives the text prompts with scripted keys on a headless screen, then checks the resulting
 * string, the state left on screen and device, and the pixels drawn. Keys are consumed in order
 * across prompts, so a script needs a closing Enter or Esc for each prompt that a test runs. Pixel
 * checks happen after a prompt has returned and so see what it leaves behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

struct TextCase {
  std::string name;
  std::string start;
  std::string script;  // an Enter follows
  std::string result;
};

class PromptTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PromptTextTest, EditsTheText) {
  const TextCase& c = GetParam();
  // The newline starts a new script command; without it a case ending in a text command would have
  // the Enter typed as text.
  HeadlessScreen s(c.script + "\nkey enter");
  Prompts prompts(s.screen);
  std::string text = c.start;
  prompts.PromptText("File", text);
  EXPECT_EQ(text, c.result);
}

// The cursor starts behind the last character, and the key counts rely on that. In
// InsertAtTheCursor three lefts reach position 0, X gives "Xabc" with the cursor at 1, one right
// moves it to 2, and Y gives "XaYbc". With a limit of 255, a start of 254 letters has room for b
// but not for c.
INSTANTIATE_TEST_SUITE_P(
    Keys, PromptTextTest,
    ::testing::Values(
        TextCase{"TypingAppends", "ab", "text cd", "abcd"},
        TextCase{"CyrillicTyping", "", "key ctrl+a\ntext ghbdtn", std::string("привет"_cp)},
        TextCase{"CyrillicShift2IsADoubleQuote", "", "key ctrl+a\ntext @", "\""},
        TextCase{"CtrlATwiceIsLatinAgain", "", "key ctrl+a ctrl+a\ntext ghb", "ghb"},
        TextCase{"CyrillicLeavesOtherCodesAlone", "", "key ctrl+a esc\ntext ж",
                 "\x1b" + std::string("ж"_cp)},
        TextCase{"CommandMapIsNotApplied", "", "text фx[", std::string("ф"_cp) + "x["},
        TextCase{"BackspaceAtTheStartChangesNothing", "abc", "key left left left backspace",
                 "abc"},
        TextCase{"BackspaceDeletesBeforeTheCursor", "abc", "key left backspace", "ac"},
        TextCase{"DeleteAtTheEndChangesNothing", "abc", "key delete right", "abc"},
        TextCase{"DeleteUnderTheCursor", "abc", "key left left delete", "ac"},
        TextCase{"InsertAtTheCursor", "abc", "key left left left\ntext X\nkey right\ntext Y",
                 "XaYbc"},
        TextCase{"EscIsInsertedLikeAnyCharacter", "", "key esc", "\x1b"},
        TextCase{"OtherPageKeysAreIgnored", "ab", "key home pgup up\ntext c", "abc"},
        TextCase{"LongTextIsCutTo255", std::string(300, 'a'), "text b", std::string(255, 'a')},
        TextCase{"FullTextTakesNoMore", std::string(254, 'a'), "text bc",
                 std::string(254, 'a') + "b"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// In the first two cases "ab" grows to "abcd" and shrinks to "abc"; Enter keeps that, Esc brings
// back "ab". The third erases everything first, so Esc must restore from a copy.
TEST(PromptTextOrCancelTest, EscGivesBackTheTextAsItWasAndEnterTakesTheEdit) {
  const struct {
    const char* script;
    bool entered;
    const char* result;
  } kCases[] = {
      {"text cd\nkey backspace\nkey enter", true, "abc"},
      {"text cd\nkey backspace\nkey esc", false, "ab"},
      {"key backspace backspace\nkey esc", false, "ab"},
  };
  for (const auto& c : kCases) {
    HeadlessScreen s(c.script);
    Prompts prompts(s.screen);
    std::string text = "ab";
    EXPECT_EQ(prompts.PromptTextOrCancel("File", text), c.entered) << c.script;
    EXPECT_EQ(text, c.result) << c.script;
  }
}

TEST(PromptTextStateTest, KeyboardModeLastsAndMarkersAndColourAreRestored) {
  // The first line serves the first prompt and the rest the second, where the key d gives "в" only
  // because the Cyrillic mode outlived the first prompt.
  HeadlessScreen s("key ctrl+a enter\ntext d\nkey enter");
  Prompts prompts(s.screen);
  s.device.SetColour(12);
  std::string text;
  prompts.PromptText("A", text);
  EXPECT_EQ(s.screen.Keyboard(), KeyboardMode::kCyrillic);
  EXPECT_EQ(s.screen.Markers(), MarkerMode::kHidden);
  EXPECT_EQ(s.device.CurrentColour(), 12);
  prompts.PromptText("A", text);
  EXPECT_EQ(text, "в"_cp);
}

TEST(PromptTextScreenTest, IndicatorShowsTheMode) {
  HeadlessScreen s("key enter\nkey ctrl+a\nkey enter");
  Prompts prompts(s.screen);
  std::string text;
  const int y = 3 * s.screen.Metrics().rowStep + 1;  // 40
  // Counts the pixels present at the moment of the call, so it has to run after each prompt and
  // before the next one draws.
  const auto indicatorInk = [&] { return s.CountInTextArea(15, 0, y - 8, 640, y + 3); };
  prompts.PromptText("A", text);
  const int latin = indicatorInk();
  prompts.PromptText("A", text);
  const int cyrillic = indicatorInk();
  EXPECT_GT(latin, 0);
  EXPECT_GT(cyrillic, 0);
  EXPECT_NE(latin, cyrillic);
  // "Shift 1 2 ..." under the shifted digits.
  EXPECT_GT(s.CountInTextArea(15, 325, y + 13 - 8, 640, y + 13 + 1), 0);
}

TEST(PromptTextScreenTest, MarkersAreShownWhileTyping) {
  HeadlessScreen s("text |\nkey enter");
  Prompts prompts(s.screen);
  std::string text;
  prompts.PromptText("A", text);
  EXPECT_EQ(text, "|");
  // Title "A" (1): the text from x = 7 * 7 = 49, the final copy from x = (1 + 9 + 1) * 7.
  const int base = s.screen.Metrics().RowBaseline(0);
  EXPECT_GT(s.CountInTextArea(15, 49, base - 8, 56, base + 3), 0);
  EXPECT_GT(s.CountInTextArea(15, 77, base - 8, 84, base + 3), 0);
}

TEST(PromptTextScreenTest, CursorFollowsTheEdits) {
  HeadlessScreen s("key left left\nkey enter");
  Prompts prompts(s.screen);
  std::string text = "abc";
  prompts.PromptText("A", text);
  // The "-" under character p = 2 at x = (1 + 5 + 2) * 7 = 56, on the line y = 27; no cursor
  // left behind at the end.
  const int y = 2 * s.screen.Metrics().rowStep + 1;
  EXPECT_GT(s.CountInTextArea(15, 56, y - 8, 63, y + 1), 0);
  // The cursor opened behind "c", at position 4, x = (1 + 5 + 4) * 7 = 70; two lefts moved it to
  // 56, and the old cell must be blank again.
  EXPECT_EQ(s.CountInTextArea(15, 70, y - 8, 77, y + 1), 0);
}

}  // namespace
}  // namespace ui
