#pragma once
// The calculation's host on a terminal: messages go to standard output in UTF-8. A message on
// row 0 that the next row-0 message replaces without a wait for a key (the progress of the
// elimination) is only transient on screen, so it is not printed; nor is the one still
// pending at the end, which the summary replaces. The rest is.

#include <optional>
#include <ostream>
#include <string>

#include "solver/calculation_host.h"

namespace programs {

class ConsoleHost : public solver::CalculationHost {
 public:
  explicit ConsoleHost(std::ostream& out) : out_(out) {}
  ~ConsoleHost() override = default;

  void ShowMessage(int row, text::Cp866View cp866) override;
  void WaitForKey() override { Flush(); }
  void PollCommandKey() override {}
  void WriteLine(std::string_view line) override;

  // Prints the message still pending: where a failure stopped the work.
  void Flush();

 private:
  std::ostream& out_;
  std::optional<std::string> pending_;  // UTF-8
};

}  // namespace programs
