// A repaint of the window in the middle of a menu or a prompt draws the text area's content
// again for the new size: the text area ends as it would have in a window of that size from the
// start.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

struct RepaintCase {
  std::string name;
  std::string before;  // keys before the window changes its size
  std::string after;   // keys that finish the menu or the prompt
  std::function<void(TextScreen&, Prompts&)> run;
};

constexpr platform::Size kNewSize{720, 520};

std::vector<platform::Rgb> TextAreaAfter(const RepaintCase& c, bool resized) {
  const std::string script = c.before + (resized ? "resize 720x520\n" : "") + c.after;
  HeadlessScreen s(script, resized ? platform::Size{640, 480} : kNewSize);
  // The program's paint: the screen laid out for the size, then the text area's content.
  s.device.SetPaintHook([&] {
    s.screen.ResetScreen(1);
    s.screen.RepaintTextArea();
  });
  Prompts prompts(s.screen);
  c.run(s.screen, prompts);
  const platform::Framebuffer& p = s.window.Pixels();
  const int top = s.screen.Metrics().textAreaTop;
  return {p.pixels().begin() + static_cast<std::ptrdiff_t>(top) * p.width(), p.pixels().end()};
}

class TextAreaRepaint : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(TextAreaRepaint, ShowsTheContentForTheNewSize) {
  const std::vector<platform::Rgb> resized = TextAreaAfter(GetParam(), true);
  EXPECT_EQ(resized.size(), TextAreaAfter(GetParam(), false).size());
  EXPECT_TRUE(resized == TextAreaAfter(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TextAreaRepaint,
    ::testing::Values(
        RepaintCase{"Menu", "", "text 2\n",
                    [](TextScreen& screen, Prompts&) {
                      screen.SetMenuItem(0, "Menu");
                      screen.SetMenuItem(1, "First");
                      screen.SetMenuItem(2, "Second");
                      screen.RunMenu(2);
                    }},
        RepaintCase{"MessageRows", "", "text k\n",
                    [](TextScreen& screen, Prompts&) {
                      screen.ShowMessage(0, "Row zero"_cp);
                      screen.ShowMessage(2, "Row two"_cp);
                      screen.Device().ReadKey();
                    }},
        RepaintCase{"WrappedMessage", "", "text k\n",
                    [](TextScreen& screen, Prompts&) {
                      // Wrapped for the width of now, the row after it moved down with it.
                      std::string text;
                      for (int i = 0; i < 30; ++i) text += "word" + std::to_string(i) + " ";
                      screen.ShowMessage(0, text::Cp866View(text));
                      screen.ShowMessage(1, "Next row"_cp);
                      screen.Device().ReadKey();
                    }},
        RepaintCase{"NumberWithTypedText", "text 12\n", "key Esc\n",
                    [](TextScreen&, Prompts& prompts) {
                      float value = 1;
                      prompts.PromptNumber("N", value);
                    }},
        RepaintCase{"RefusedNumber", "text 1x\nkey Enter\n", "key Esc\n",
                    [](TextScreen&, Prompts& prompts) {
                      float value = 1;
                      prompts.PromptNumber("N", value);
                    }},
        RepaintCase{"TextWithTheCursor", "text abc\nkey Left\n", "key Enter\n",
                    [](TextScreen&, Prompts& prompts) {
                      std::string text = "x";
                      prompts.PromptText("Name", text);
                    }},
        RepaintCase{"ColourChoice", "key Right Right\n", "key Esc\n",
                    [](TextScreen&, Prompts& prompts) {
                      int selection = 3;
                      std::array<int16_t, 16> values{};
                      prompts.ChooseColour("Colour", true, selection, values);
                    }}),
    [](const ::testing::TestParamInfo<RepaintCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ui
