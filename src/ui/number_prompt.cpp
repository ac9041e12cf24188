/*
 * Runs the keyboard entry of one number on row 0 of the text area. PromptNumber shows the title,
 * the old value and the characters typed so far, then takes one key at a time into a local string,
 * which ParseNumber judges only when a finishing key arrives. PromptInteger wraps it and narrows
 * the result. The prompt's drawing routine is lent to the screen as painter, so that a repaint
 * during the wait can show the entry again.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "ui/key_codes.h"
#include "ui/number_parsing.h"
#include "ui/prompts.h"

namespace ui {
namespace {

constexpr text::Cp866View kNotANumber =
    "Это не число: исправьте (Backspace) или Esc - отказ. Пример: -12.5, 1.5E3"_cp;

}  // namespace

// Draws into whatever viewport is current, so the text area has to be selected first.
void Prompts::DrawRow0(std::string_view text, int x, int colour) {
  const ScreenMetrics& m = screen_.Metrics();
  device_.SetColour(colour);
  screen_.DrawText(text, x, m.RowBaseline(0), m.charHeight, m.charWidth);
}

PromptStatus Prompts::PromptNumber(std::string_view title, float& value, std::string_view alreadyTyped) {
  const ScreenMetrics& m = screen_.Metrics();
  const ColourScheme& colours = screen_.Scheme();
  device_.CaptureMouse(m.textAreaTop);
  // Typed character r (1, 2, ...) stands at column title length + 19 + r, one pixel apart.
  const int first = static_cast<int>(title.size()) + 19;
  // With a 5-character title and charWidth 7, the first typed character stands at (24 + 1) * 8 =
  // 200.
  const auto columnX = [&](std::size_t r) {
    return (first + static_cast<int>(r)) * (m.charWidth + 1);
  };
  std::string typed(alreadyTyped.substr(0, kMaxTextLength));
  const std::string question = std::string(title) + " " + text::FormatReal(value, 12, 6) + " = ";
  const auto drawPrompt = [&] {
    DrawRow0(question, 5, colours.text);
    for (std::size_t r = 1; r <= typed.size(); ++r) DrawRow0(typed.substr(r - 1, 1), columnX(r), colours.text);
  };
  // ClearTextArea drops the stored painter along with the messages, so the painter is set after
  // it.
  const auto showPrompt = [&] {
    screen_.ClearTextArea();
    screen_.SetTextAreaPainter(drawPrompt);
    drawPrompt();
  };
  // The painter refers to locals of PromptNumber, so every way out takes it back here before they
  // go.
  const auto finish = [&](PromptStatus status) {
    screen_.SetTextAreaPainter({});
    screen_.SelectDrawingInterior();
    device_.ReleaseMouse();
    return status;
  };
  showPrompt();

  for (;;) {
    const uint8_t k = device_.ReadKey();
    screen_.SelectTextArea();  // a paint while waiting may have moved the viewport
    // The second code of an extended key is read and dropped, or it would be taken as a typed
    // character.
    if (k == key::kExtended) {
      device_.ReadRawKey();
    } else if (k == key::kBackspace) {
      if (typed.empty()) continue;
      // Erased by drawing it again in the background colour, before pop_back, because the column
      // comes from the current length.
      DrawRow0(typed.substr(typed.size() - 1), columnX(typed.size()), colours.background);
      typed.pop_back();
    } else if (key::Finishes(k) || k == key::kSpace) {
      if (typed.empty()) break;
      const std::optional<float> number = ParseNumber(typed);
      if (!number) {
        // Asked again with what was typed, to be corrected.
        showPrompt();
        // Comes after showPrompt, whose clearing would wipe the message out.
        screen_.ShowMessage(1, kNotANumber);
        continue;
      }
      DrawRow0(typed, columnX(typed.size() + 3), colours.text);
      device_.Delay(100);
      value = *number;
      DrawRow0(text::FormatReal(value, 10, 3), columnX(typed.size() + 8), colours.text);
      device_.Delay(300);
      return finish(PromptStatus::kEntered);
    } else if (key::Cancels(k)) {
      return finish(PromptStatus::kCancelled);
    } else if (typed.size() < kMaxTextLength) {
      typed.push_back(static_cast<char>(k));
      DrawRow0(typed.substr(typed.size() - 1), columnX(typed.size()), colours.text);
    }
  }
  DrawRow0(typed, columnX(3), colours.text);
  device_.Delay(100);
  return finish(PromptStatus::kEmpty);
}

// A float holds every 16-bit integer exactly, so the default is shown unchanged. Clamping comes
// before rounding, so the cast cannot overflow: 40000 gives 32767. Halves round away from zero:
// 2.5 gives 3 and -2.5 gives -3.
PromptStatus Prompts::PromptInteger(std::string_view title, int16_t& value, std::string_view typed) {
  float real = value;
  const PromptStatus status = PromptNumber(title, real, typed);
  if (status == PromptStatus::kEntered) {
    constexpr float kLow = std::numeric_limits<int16_t>::min();
    constexpr float kHigh = std::numeric_limits<int16_t>::max();
    value = static_cast<int16_t>(std::lround(std::clamp(real, kLow, kHigh)));
  }
  return status;
}

}  // namespace ui
