#pragma once
// The calculation's host in the main window: messages on the text rows, keys from the device,
// view commands served between the steps.

#include <ostream>

#include "solver/calculation_host.h"
#include "ui/text_screen.h"

namespace frame {

class ScreenCalculationHost : public solver::CalculationHost {
 public:
  // lines: where the plane frame's standard-output line goes.
  ScreenCalculationHost(ui::TextScreen& screen, std::ostream& lines) : screen_(screen), lines_(lines) {}

  void ShowMessage(int row, text::Cp866View text) override { screen_.ShowMessage(row, text); }
  void WaitForKey() override { screen_.WaitForKey(); }
  void PollCommandKey() override { screen_.PollCommandKey(); }
  void WriteLine(std::string_view text) override;

 private:
  ui::TextScreen& screen_;
  std::ostream& lines_;
};

}  // namespace frame
