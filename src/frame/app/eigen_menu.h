#pragma once
// The menu of the eigenvalue analyses in the window: the critical load factors and the natural
// frequencies of the result set shown (a load case or a combination), their mode shapes drawn
// like displacements through the shown set, stepped through one by one, with the factor, or
// the frequency and period, on row 0.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "frame/app/display_settings.h"
#include "frame/model/frame_model.h"
#include "solver/eigen_analysis.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace frame {

inline constexpr int kBucklingModesShown = 3;
inline constexpr int kFrequencyModesShown = 6;

class EigenMenu {
 public:
  // lines: where the calculation's standard-output lines go.
  EigenMenu(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen, ui::Prompts& prompts,
            std::ostream& lines);

  std::function<void()> redraw = [] {};

  // The menu until a key outside its items; returns that key.
  std::uint8_t Run();

 private:
  void SetMenu();
  // The factors of the set shown: its combination, or else the model's load case shown.
  solver::LoadFactors ShownFactors() const;
  void Buckling();
  // Asks g first; a cancelled question changes nothing.
  void Frequencies();
  // Keeps the results and shows their first mode.
  void Found(solver::EigenResults results, bool frequencies);
  // Shows mode j (0-based) of the kept results, fits the scales and redraws.
  void ShowMode(std::size_t j);
  std::string ModeTitle(std::size_t j) const;
  // Whether the set shown is the kept mode mode_.
  bool ShowsMode() const;

  FrameModel& model_;
  DisplaySettings& settings_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
  std::ostream& lines_;
  solver::EigenResults modes_;
  bool frequencies_ = false;  // the kept modes are vibrations, not buckling
  std::size_t mode_ = 0;
  float gravity_ = 981;
};

}  // namespace frame
