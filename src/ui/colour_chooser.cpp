/*
 * Runs the colour prompt as two nested loops: the outer one clears and redraws the whole area, the
 * inner one handles a key at a time. Marker and values are erased by drawing them again in the
 * background colour, so each erase has to come before the change it makes room for.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "ui/key_codes.h"
#include "ui/prompts.h"

namespace ui {
namespace {

constexpr int kColours = 16;
constexpr int kSize = 7;  // character height and advance of the chooser
constexpr int kMarkerY = 32;

int SwatchX(int colour) { return 84 + 35 * colour; }

// The sum is formed in int, so 32767 stepped up stays 32767 instead of wrapping.
int16_t Stepped(int16_t value, int by) {
  return static_cast<int16_t>(std::clamp(value + by, int{std::numeric_limits<int16_t>::min()},
                                         int{std::numeric_limits<int16_t>::max()}));
}

}  // namespace

void Prompts::ChooseColour(std::string_view title, bool showValues, int& selection,
                           std::span<int16_t, 16> values) {
  const ColourScheme& colours = screen_.Scheme();
  int s = std::clamp(selection, 0, kColours - 1);
  // The start value is already copied to s; from here -1 stands unless a key confirms a choice.
  selection = -1;
  const auto draw = [&](std::string_view text, int x, int y, int colour) {
    device_.SetColour(colour);
    screen_.DrawText(text, x, y, kSize, kSize);
  };
  const auto valuesLine = [&] {
    std::string line;
    for (int16_t v : values) line += text::FormatInt(v, 5);
    return line;
  };

  const auto drawSwatches = [&] {
    for (int i = 0; i < kColours; ++i) {
      const auto x = static_cast<int16_t>(SwatchX(i));
      device_.SetColour(i);
      for (int16_t y = 2; y <= 16; ++y) device_.Line(x + 2, y, x + 33, y);
      device_.SetColour(colours.text);
      device_.MoveTo(x + 2, 2);
      device_.LineTo(x + 2, 16);
      device_.LineTo(x + 33, 16);
      device_.LineTo(x + 33, 2);
      device_.LineTo(x + 2, 2);
      draw(text::FormatInt(i, 2), x + 8, 25, colours.text);
    }
    draw(" Цвет"_cp, 1, 25, colours.text);
    draw(title, 1, 39, colours.text);
  };
  const auto drawChoice = [&] {
    if (showValues) draw(valuesLine(), 70, 39, colours.text);
    // 35 * s + 86 is SwatchX(s) + 2, the left edge of the swatch.
    draw("=====", 35 * s + 86, kMarkerY, colours.text);
  };

  for (;;) {
    screen_.ClearTextArea();
    // The painter refers to this call's locals, so it has to be replaced before the function
    // returns.
    screen_.SetTextAreaPainter([&] {
      drawSwatches();
      drawChoice();
    });
    drawSwatches();

    for (;;) {
      drawChoice();
      const uint8_t k = device_.ReadKey();
      screen_.SelectTextArea();  // a paint while waiting may have moved the viewport
      draw("=====", 35 * s + 86, kMarkerY, colours.background);
      int16_t& value = values[static_cast<std::size_t>(s)];
      // With values shown, a space edits the current one; without them it falls through and
      // confirms the colour.
      if (k == key::kSpace && showValues) {
        PromptInteger(std::string(title) + " = ", value);
        // Leaves the inner loop, so the area the prompt wrote over is cleared and drawn afresh.
        break;
      }
      if (key::Finishes(k) || k == key::kSpace || key::Cancels(k)) {
        if (!key::Cancels(k)) selection = s;
        screen_.SetTextAreaPainter({});
        screen_.SelectDrawingInterior();
        return;
      }
      // Erases the old numbers while values still holds them; drawChoice writes the new ones on
      // the next pass.
      if (showValues) draw(valuesLine(), 70, 39, colours.background);
      if (k != key::kExtended) continue;
      const uint8_t code = device_.ReadRawKey();
      if (code == key::kLeft && s > 1) --s;
      else if (code == key::kRight && s < kColours - 1) ++s;
      else if (code == key::kUp) value = Stepped(value, 1);
      else if (code == key::kDown) value = Stepped(value, -1);
    }
  }
}

}  // namespace ui
