/*
 * Draws the expected rows on a fresh headless screen of the same pixel size and compares the two
 * from the top of the text area to the bottom edge, so leftover ink below the rows fails too.
 */
#include "print_scene.h"

namespace exchange::testing {

bool PrintScene::TextAreaShows(std::initializer_list<std::string_view> rows) {
  const platform::Framebuffer& pixels = shapes.s.window.Pixels();
  ui::testing::HeadlessScreen reference("", {pixels.width(), pixels.height()});
  int row = 0;
  for (const std::string_view text : rows) reference.screen.ShowMessage(row++, text);
  const int top = shapes.s.screen.Metrics().text_area_top;
  for (int y = top; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (pixels.At(x, y) != reference.window.Pixels().At(x, y)) return false;
  return true;
}

}  // namespace exchange::testing
