#include "frame/app/checked_prompts.h"

#include "base/code_page.h"
#include "base/fixed_width.h"

namespace frame {
namespace {

void Refuse(ui::TextScreen& screen, const std::string& message) {
  screen.ShowMessage(0, message);
  screen.Device().ReadKey();
}

}  // namespace

std::string ShortNumber(float value) {
  std::string text = text::FormatReal(value, 0, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

bool PromptPositive(ui::TextScreen& screen, ui::Prompts& prompts, std::string_view title, float& value) {
  for (;;) {
    float entered = value;
    if (prompts.PromptNumber(title, entered) == ui::PromptStatus::kCancelled) return false;
    if (entered > 0) {
      value = entered;
      return true;
    }
    Refuse(screen, std::string("***   Введено "_cp) + ShortNumber(entered) +
                       std::string(": нужно число больше нуля   ***"_cp));
  }
}

bool PromptNumberIn(ui::TextScreen& screen, ui::Prompts& prompts, std::string_view title, std::int16_t& value,
                    int low, int high) {
  for (;;) {
    std::int16_t entered = value;
    if (prompts.PromptInteger(title, entered) == ui::PromptStatus::kCancelled) return false;
    if (entered >= low && entered <= high) {
      value = entered;
      return true;
    }
    Refuse(screen, std::string("***   Номера "_cp) + std::to_string(entered) + std::string(" нет: можно от "_cp) +
                       std::to_string(low) + std::string(" до "_cp) + std::to_string(high) + "   ***");
  }
}

}  // namespace frame
