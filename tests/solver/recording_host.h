#pragma once
// A calculation host that records what the calculation shows and writes.

#include <string>
#include <string_view>
#include <vector>

#include "solver/calculation_host.h"

namespace solver::testing {

struct ShownMessage {
  int row;
  std::string text;  // code page 866
  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class RecordingHost : public CalculationHost {
 public:
  void ShowMessage(int row, text::Cp866View text) override { messages.push_back({row, std::string(text)}); }
  void WaitForKey() override { ++keysWaited; }
  void PollCommandKey() override { ++polls; }
  void WriteLine(std::string_view text) override { lines.emplace_back(text); }

  std::vector<ShownMessage> messages;
  std::vector<std::string> lines;
  int keysWaited = 0;
  int polls = 0;
};

}  // namespace solver::testing
