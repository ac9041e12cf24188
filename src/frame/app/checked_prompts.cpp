#include "frame/app/checked_prompts.h"

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

// Shows the refusal until a key. Enter, Space, Esc, Backspace or a cursor key only acknowledge
// it; a key that types is the first one of the corrected entry, returned to start it with, so a
// user who types the right value at once does not lose its first digit.
std::string Refuse(ui::TextScreen& screen, text::Cp866View message) {
  screen.ShowMessage(0, message);
  const std::uint8_t k = screen.ReadWholeKey();
  if (k <= ui::key::kSpace || ui::key::Finishes(k) || ui::key::Cancels(k)) return {};
  return std::string(1, static_cast<char>(k));
}

}  // namespace

std::string ShortNumber(float value) {
  std::string text = text::FormatReal(value, 0, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

bool PromptPositive(ui::TextScreen& screen, ui::Prompts& prompts, std::string_view title, float& value) {
  std::string typed;
  for (;;) {
    float entered = value;
    if (prompts.PromptNumber(title, entered, typed) == ui::PromptStatus::kCancelled) return false;
    if (entered > 0) {
      value = entered;
      return true;
    }
    typed = Refuse(screen, text::Cp866View(std::string("***   Введено "_cp) + ShortNumber(entered) +
                                           std::string(": нужно число больше нуля   ***"_cp)));
  }
}

bool PromptNumberIn(ui::TextScreen& screen, ui::Prompts& prompts, std::string_view title, std::int16_t& value,
                    int low, int high) {
  std::string typed;
  for (;;) {
    std::int16_t entered = value;
    if (prompts.PromptInteger(title, entered, typed) == ui::PromptStatus::kCancelled) return false;
    if (entered >= low && entered <= high) {
      value = entered;
      return true;
    }
    typed = Refuse(screen, text::Cp866View(std::string("***   Номера "_cp) + std::to_string(entered) +
                                           std::string(" нет: можно от "_cp) + std::to_string(low) +
                                           std::string(" до "_cp) + std::to_string(high) + "   ***"));
  }
}

}  // namespace frame
