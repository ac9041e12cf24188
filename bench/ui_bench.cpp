// Drawing the text area with a full menu on a large screen, the redraw every menu key costs.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "base/code_page.h"
#include "display/device/window_device.h"
#include "platform/clock.h"
#include "platform/headless_window.h"
#include "platform/key_script.h"
#include "ui/stroke_font/stroke_font.h"
#include "ui/text_screen.h"

namespace {

void BM_DrawFullMenu1920x1080(benchmark::State& state) {
  std::ostringstream messages;
  platform::HeadlessWindow window({1920, 1080}, platform::ParseKeyScript("", "bench"), messages);
  platform::SystemClock clock;
  display::WindowDevice device(window, clock);
  device.CreateMainWindow();
  const ui::StrokeFont font;
  ui::TextScreen screen(device, font);
  screen.InitTextScreen();
  // Items 0 to 9 are filled without a gap: this one, eight numbered ones from the loop, then one
  // with a value. The last number, 9, is also what DrawMenu gets below.
  screen.SetMenuItem(0, "Расчет пространственной рамы"_cp);
  for (int i = 1; i <= 8; ++i)
    screen.SetMenuItem(i, std::string("Пункт меню номер "_cp) + std::to_string(i));
  screen.SetMenuItemValue(9, "Шаг сетки"_cp, 2.5, 8, 3);
  // Only the drawing is timed. Creating the window and filling the menu happen once before the
  // loop, so every iteration redraws the same items.
  for (auto _ : state) screen.DrawMenu(9);
}
BENCHMARK(BM_DrawFullMenu1920x1080)->Unit(benchmark::kMicrosecond);

}  // namespace
