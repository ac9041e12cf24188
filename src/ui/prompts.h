#pragma once
// Entry of numbers, texts and colours on the text area.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/text_screen.h"

namespace ui {

enum class PromptStatus { kCancelled = -1, kEmpty = 0, kEntered = 1 };

class Prompts {
 public:
  explicit Prompts(TextScreen& screen) : screen_(screen), device_(screen.Device()) {}

  // A real number with `value` as the default; the value changes only when one was entered.
  // Enter, "]" or Space finish, Esc or "[" cancel. An entry that is no number (see ParseNumber)
  // is refused with a message on row 1 and stays on the prompt to be corrected. `typed` is
  // what the entry starts with, as if already typed.
  PromptStatus PromptNumber(std::string_view title, float& value, std::string_view typed = {});
  // The same, rounded to the nearest integer and held inside the 16-bit range.
  PromptStatus PromptInteger(std::string_view title, int16_t& value, std::string_view typed = {});

  // Edits `text` in place (at most 255 characters) until Enter; Ctrl-A switches between Latin
  // and Cyrillic typing. There is no cancel: Esc is typed like any other key.
  void PromptText(std::string_view title, std::string& text);
  // The same, but Esc cancels: false, with `text` as it was.
  bool PromptTextOrCancel(std::string_view title, std::string& text);
  // The mode line of PromptText, in the given colour.
  void KeyboardIndicator(int colour);

  // Picks one of the 16 base colours, starting at `selection`, and, with show_values, lets the
  // user edit the per-colour values. `selection` ends as the colour chosen, or -1 when
  // cancelled.
  void ChooseColour(std::string_view title, bool showValues, int& selection,
                    std::span<int16_t, 16> values);

 private:
  void DrawRow0(std::string_view text, int x, int colour);
  bool EditText(std::string_view title, std::string& text, bool cancellable);

  TextScreen& screen_;
  display::GraphicsDevice& device_;
};

}  // namespace ui
