#pragma once
// Prompts that refuse what cannot be: a value that must be positive, a number that must name an
// existing item. A refusal stays on row 0 until a key; then the same prompt is asked again,
// starting with that key when it types.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace frame {

// False when the prompt was cancelled; the value is then unchanged. An empty entry offers the
// default, which is refused too when it is not positive.
bool PromptPositive(ui::TextScreen& screen, ui::Prompts& prompts, std::string_view title, float& value);
// A whole number in low..high, with the same rules.
bool PromptNumberIn(ui::TextScreen& screen, ui::Prompts& prompts, std::string_view title, std::int16_t& value,
                    int low, int high);

// The shortest text of a value: no trailing zeros, at most six decimals.
std::string ShortNumber(float value);

}  // namespace frame
