// Renders the text area's main sights into PNG files under <build>/screens/ for a person to
// look at, and checks the pictures have their parts where they belong.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/code_page.h"
#include "platform/media/png_file.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace ui {
namespace {

struct ScreenSize {
  int width, height;
};

class ScreensTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  // Used both in the script that writes a picture and in the checks that read it, so the names
  // agree. The size in the name keeps the two instances from overwriting each other.
  std::string Shot(const std::string& what) const {
    return std::string(SCREENS_DIR) + "/" + what + "_" + std::to_string(GetParam().width) + "x" +
           std::to_string(GetParam().height) + ".png";
  }
};

TEST_P(ScreensTest, MenuMessagePromptsRendered) {
  std::filesystem::create_directories(SCREENS_DIR);
  // The order follows the calls below. The first ';' turns the menu light for its second picture,
  // the next one turns it back, and '1' ends RunMenu. The Enter after "message" is for ReadKey,
  // and the one after "number" ends PromptNumber. In the text prompt Ctrl+A changes to Russian
  // letters, so "ghbdtn" arrives as the word on the same keys.
  const std::string script = "screenshot " + Shot("menu") + "\ntext ;\n" +
                             "screenshot " + Shot("menu_light") + "\ntext ;\ntext 1\n" +
                             "screenshot " + Shot("message") + "\nkey enter\n" +
                             "text -12.75\nscreenshot " + Shot("number") + "\nkey enter\n" +
                             "text |2|\nkey ctrl+a\ntext ghbdtn\nkey left\nscreenshot " + Shot("text") +
                             "\nkey enter";
  testing::HeadlessScreen s(script, {GetParam().width, GetParam().height});
  Prompts prompts(s.screen);
  TextScreen& screen = s.screen;

  screen.SetMenuItem(0, "Расчет пространственной рамы"_cp);
  const char* items[] = {"Файл", "Расчет", "Редактор схемы", "Результаты", "Вид схемы",
                         "Нагрузки", "Опоры", "Сечения"};
  for (int i = 0; i < 8; ++i) screen.SetMenuItem(i + 1, text::Utf8ToCp866(items[i]));
  screen.SetMenuItemValue(9, "Шаг"_cp, 2.5, 8, 3);
  EXPECT_EQ(screen.RunMenu(9), '1');

  screen.ShowMessage(0, " Прямой ход. Уравнений    498"_cp);
  screen.ShowMessage(1, " Уравнение    17"_cp);
  screen.ShowMessage(3, "M|x| = 12.5 kN\\m\\"_cp);
  // Holds the message on the screen until its picture is taken; without this read the script's
  // Enter would go to the number prompt.
  s.device.ReadKey();

  float value = 2.5f;
  EXPECT_EQ(prompts.PromptNumber("Модуль упругости ="_cp, value), PromptStatus::kEntered);
  EXPECT_FLOAT_EQ(value, -12.75f);

  std::string name = "FRAME";
  prompts.PromptText("Имя файла"_cp, name);
  // Typing adds to the text the prompt was given, so "FRAME" stays in front, and the left arrow
  // changes nothing in the result.
  EXPECT_EQ(name, "FRAME|2|" + std::string("привет"_cp));

  for (const char* what : {"menu", "menu_light", "message", "number", "text"}) {
    const std::string file = Shot(what);
    // Stops here if the picture is missing, before ReadPng is asked for it.
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const platform::Framebuffer shot = platform::ReadPng(file);
    EXPECT_EQ(shot.width(), GetParam().width);
    EXPECT_EQ(shot.height(), GetParam().height);
  }
  // The menu picture has the title in the text area and nothing drawn above the border.
  const platform::Framebuffer menu = platform::ReadPng(Shot("menu"));
  const int top = screen.Metrics().textAreaTop;
  // Counts white pixels in a strip one row step high and ten characters wide, from x = 70, where
  // the title stands. More than 20 means writing and not a stray dot.
  int titleInk = 0;
  for (int y = top; y < top + screen.Metrics().rowStep; ++y)
    for (int x = 70; x < 70 + 10 * screen.Metrics().charWidth; ++x)
      titleInk += menu.At(x, y) == platform::MakeRgb(255, 255, 255);
  EXPECT_GT(titleInk, 20);
  EXPECT_EQ(menu.At(GetParam().width / 2, top / 2), platform::MakeRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ui
