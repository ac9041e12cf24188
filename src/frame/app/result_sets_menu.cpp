#include "frame/app/result_sets_menu.h"

#include "base/code_page.h"
#include "frame/app/scale_fit.h"

namespace frame {

ResultSetsMenu::ResultSetsMenu(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen,
                               ui::Prompts& prompts)
    : model_(model), settings_(settings), screen_(screen), prompts_(prompts) {}

void ResultSetsMenu::SetMenu() {
  screen_.SetMenuItem(0, "Нагружения и сочетания"_cp);
  screen_.SetMenuItem(1, std::string("Показать: "_cp) + ShownTitle(model_, settings_.shown));
}

int ResultSetsMenu::ShownPosition() const { return model_.ShownLoadCase() - 1; }

void ResultSetsMenu::ShowNext() {
  const int next = (ShownPosition() + 1) % std::max<int>(model_.nlc, 1);
  model_.currentLoadCase = static_cast<std::int16_t>(next + 1);
  settings_.shown.reset();
  FitScales(model_, settings_);
  redraw();
}

std::uint8_t ResultSetsMenu::Run() {
  for (;;) {
    SetMenu();
    const std::uint8_t key = screen_.RunMenu(1);
    if (key != '1') return key;
    ShowNext();
  }
}

}  // namespace frame
