#pragma once
// The menu of the result sets: which one the window shows (a load case of the model, later
// ones built in memory), stepped through by its first item.

#include <cstdint>
#include <functional>

#include "frame/app/display_settings.h"
#include "frame/model/frame_model.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace frame {

class ResultSetsMenu {
 public:
  ResultSetsMenu(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen, ui::Prompts& prompts);

  std::function<void()> redraw = [] {};

  // The menu until a key outside its items; returns that key.
  std::uint8_t Run();

 private:
  void SetMenu();
  // Shows the set after the one shown, the first after the last, fits the scales and redraws.
  void ShowNext();
  // The position of the set shown in the stepping order.
  int ShownPosition() const;

  FrameModel& model_;
  DisplaySettings& settings_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
};

}  // namespace frame
