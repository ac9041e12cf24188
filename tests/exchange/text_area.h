#pragma once
// What the message rows of a headless screen show, compared with the rows drawn afresh.

#include <initializer_list>
#include <string_view>

#include "base/cp866_view.h"
#include "screen_fixture.h"

namespace exchange::testing {

// Whether the text area shows just these rows from row 0 on, as ShowMessage draws them.
inline bool TextAreaShows(ui::testing::HeadlessScreen& s, std::initializer_list<std::string_view> rows) {
  const platform::Framebuffer& pixels = s.window.Pixels();
  ui::testing::HeadlessScreen reference("", {pixels.width(), pixels.height()});
  int row = 0;
  for (const std::string_view text : rows) reference.screen.ShowMessage(row++, text::Cp866View(text));
  const int top = s.screen.Metrics().textAreaTop;
  for (int y = top; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (pixels.At(x, y) != reference.window.Pixels().At(x, y)) return false;
  return true;
}

}  // namespace exchange::testing
