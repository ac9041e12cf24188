/*
 * Turns the window's pixels into answers for the tests: the palette index of one pixel, the number
 * of pixels of a colour, and whether the text area equals one drawn afresh.
 */
#include "screen_fixture.h"

#include <algorithm>

#include "base/cp866_view.h"
#include "display/device/palette.h"

namespace ui::testing {

int HeadlessScreen::ColourAt(int x, int y) {
  static const display::Palette kPalette;
  const platform::Rgb rgb = window.Pixels().At(x, y);
  for (int i = 0; i < display::kBaseColours; ++i)
    if (kPalette[i] == rgb) return i;
  return -1;
}

int HeadlessScreen::Count(int colour, int x1, int y1, int x2, int y2) {
  const platform::Framebuffer& pixels = window.Pixels();
  int n = 0;
  // Clipped to the window, so a rectangle reaching outside counts only the part that exists.
  for (int y = std::max(y1, 0); y < std::min(y2, pixels.height()); ++y)
    for (int x = std::max(x1, 0); x < std::min(x2, pixels.width()); ++x)
      if (ColourAt(x, y) == colour) ++n;
  return n;
}

bool HeadlessScreen::TextAreaShows(std::initializer_list<std::string_view> rows) {
  // The expected rows are drawn by the same code on a second screen of equal size; any stray pixel
  // below textAreaTop makes the areas differ.
  HeadlessScreen reference("", {window.Pixels().width(), window.Pixels().height()});
  int row = 0;
  for (const std::string_view text : rows) reference.screen.ShowMessage(row++, text::Cp866View(text));
  const int top = screen.Metrics().textAreaTop;
  for (int y = top; y < window.Pixels().height(); ++y)
    for (int x = 0; x < window.Pixels().width(); ++x)
      if (window.Pixels().At(x, y) != reference.window.Pixels().At(x, y)) return false;
  return true;
}

}  // namespace ui::testing
