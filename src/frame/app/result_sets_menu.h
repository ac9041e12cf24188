#pragma once
// The menu of the result sets: which one the window shows (see ResultSets), stepped through by
// its first item, and the model's load combinations, defined, listed and deleted there.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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
  // Shows the set at a position of ResultSets, fits the scales and redraws.
  void Show(int position);
  // The position of the set shown; -1 for a set built elsewhere, so that the first comes next.
  int ShownPosition() const;
  // Whether the set shown is one this menu built (not one built elsewhere, a mode shape).
  bool ShowsOwnSet() const;
  // Shows the set of that title made anew from the model's combinations, or the model's case
  // when there is none.
  void ShowTitled(const std::string& title);
  // "Новое сочетание": typed as NAME=1.35*1+1.5*2; a refused one says why, and nothing changes.
  void Define();
  void List();
  void Delete();
  // Row 0, then a key.
  void Tell(text::Cp866View message);

  FrameModel& model_;
  DisplaySettings& settings_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
  int position_ = 0;        // of the set built in memory that this menu showed
  std::string builtTitle_;  // and its title
  std::string typed_;  // a refused combination, offered again to be corrected
  std::int16_t lastDeleted_ = 1;
};

}  // namespace frame
