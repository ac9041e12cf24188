#pragma once
// The stage a long calculation is in, drawn on one line of a terminal's standard error with a
// progress bar, once the stage has run for a while; a stage that reports no steps shows its
// time only. A line that was drawn is wiped when the stage ends.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "solver/calculation_stages.h"

namespace programs {

class StageDisplay : public solver::StageObserver {
 public:
  // Draws on err, a stage longer than delay, redrawn every interval; nothing when shown is false.
  StageDisplay(std::ostream& err, bool shown, std::chrono::milliseconds delay = std::chrono::milliseconds(500),
               std::chrono::milliseconds interval = std::chrono::milliseconds(100));
  ~StageDisplay() override;

  void Begin(solver::Stage stage) override;
  void Advance(std::int64_t done, std::int64_t total) override;
  void End() override;

 private:
  using Clock = std::chrono::steady_clock;
  void Tick(std::stop_token stop);
  void Draw();   // with the lock held
  void Wipe();   // with the lock held

  std::ostream& err_;
  const std::chrono::milliseconds delay_, interval_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<solver::Stage> stage_;
  Clock::time_point started_;
  std::int64_t done_ = 0, total_ = 0;
  bool drawn_ = false;
  std::jthread ticker_;
};

// The stage's name as the display shows it, in UTF-8.
const char* StageName(solver::Stage stage);

}  // namespace programs
