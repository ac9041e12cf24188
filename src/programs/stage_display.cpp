/*
 * Shows the running stage of a calculation on one terminal line that is rewritten in place. The
 * calculating thread calls Begin, Advance and End, which just record state under the mutex and
 * wipe the old line; a ticker thread wakes at each interval, reads that state under the same mutex
 * and draws. Without the ticker nothing is ever drawn, and the calls stay harmless bookkeeping.
 */
#include "programs/stage_display.h"

#include <cstdio>
#include <string>

namespace programs {

const char* StageName(solver::Stage stage) {
  switch (stage) {
    case solver::Stage::Reading: return "Чтение";
    case solver::Stage::Assembly: return "Сборка";
    case solver::Stage::Ordering: return "Упорядочение";
    case solver::Stage::Factorization: return "Разложение";
    case solver::Stage::Solution: return "Решение";
    case solver::Stage::Forces: return "Усилия";
    case solver::Stage::Writing: return "Запись";
  }
  return "";
}

StageDisplay::StageDisplay(std::ostream& err, bool shown, std::chrono::milliseconds delay,
                           std::chrono::milliseconds interval)
    : err_(err), delay_(delay), interval_(interval) {
  // The ticker is the last member declared, so the mutex and the state it reads exist before it
  // starts.
  if (shown) ticker_ = std::jthread([this](std::stop_token stop) { Tick(stop); });
}

StageDisplay::~StageDisplay() {
  // End comes first: it clears stage_, so a tick woken by the stop request finds nothing to draw
  // over the wiped line.
  End();
  if (ticker_.joinable()) {
    ticker_.request_stop();
    wake_.notify_all();
    ticker_.join();
  }
}

void StageDisplay::Begin(solver::Stage stage) {
  const std::lock_guard lock(mutex_);
  Wipe();
  stage_ = stage;
  started_ = Clock::now();
  done_ = total_ = 0;
}

void StageDisplay::Advance(std::int64_t done, std::int64_t total) {
  const std::lock_guard lock(mutex_);
  done_ = done;
  total_ = total;
}

void StageDisplay::End() {
  const std::lock_guard lock(mutex_);
  Wipe();
  stage_.reset();
}

void StageDisplay::Tick(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    // The predicate is always false, so the wait ends on the interval or on a stop request. The
    // mutex is released meanwhile, which lets Begin, Advance and End in.
    wake_.wait_for(lock, stop, interval_, [] { return false; });
    if (stage_ && Clock::now() - started_ >= delay_) Draw();
  }
}

void StageDisplay::Draw() {
  constexpr int kWidth = 30;
  const double seconds = std::chrono::duration<double>(Clock::now() - started_).count();
  std::string bar;
  char figures[48];
  if (total_ > 0) {
    const double part = static_cast<double>(done_) / static_cast<double>(total_);
    // The bar rounds to the nearest cell while the percentage is cut off: 1 of 4 gives 0.25 * 30 +
    // 0.5 = 8 marks, 22 dots and 25%. done_ must stay within 0 and total_, or a repeat count goes
    // negative.
    const int filled = static_cast<int>(part * kWidth + 0.5);
    bar = "[" + std::string(static_cast<std::size_t>(filled), '#') + std::string(static_cast<std::size_t>(kWidth - filled), '.') + "]";
    std::snprintf(figures, sizeof figures, " %3d%%  %.1f с", static_cast<int>(part * 100), seconds);
  } else {
    // No steps to count: a mark runs to and fro.
    const int at = static_cast<int>(seconds * 10) % (2 * kWidth - 2);
    bar = "[" + std::string(static_cast<std::size_t>(kWidth), '.') + "]";
    // The position cycles through 0 to 57 and folds back after 29: 40 becomes 58 - 40 = 18. The
    // added 1 skips the opening bracket.
    bar[static_cast<std::size_t>(1 + (at < kWidth ? at : 2 * kWidth - 2 - at))] = '#';
    std::snprintf(figures, sizeof figures, "  %.1f с", seconds);
  }
  err_ << "\r\033[K" << StageName(*stage_) << "  " << bar << figures << std::flush;
  drawn_ = true;
}

void StageDisplay::Wipe() {
  if (drawn_) err_ << "\r\033[K" << std::flush;
  drawn_ = false;
}

}  // namespace programs
