#pragma once
// A calculation host for the benchmarks: it shows nothing and never waits.

#include <string_view>

#include "solver/calculation_host.h"

namespace bench {

class QuietHost : public solver::CalculationHost {
 public:
  void ShowMessage(int, text::Cp866View) override {}
  void WaitForKey() override {}
  void PollCommandKey() override {}
  void WriteLine(std::string_view) override {}
};

}  // namespace bench
