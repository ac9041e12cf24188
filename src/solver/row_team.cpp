#include "solver/row_team.h"

#include <immintrin.h>

#include <algorithm>

namespace solver {
namespace {

int DefaultThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

int threads = DefaultThreads();

// Spins while ready() is false, for about as long as the gap between two steps; true when it
// became true meanwhile.
template <class Ready>
bool SpinFor(Ready ready) {
  for (int i = 0; i < 4000; ++i) {
    if (ready()) return true;
    _mm_pause();
  }
  return false;
}

}  // namespace

int EliminationThreads() { return threads; }
void SetEliminationThreads(int count) { threads = std::max(count, 1); }

RowTeam::RowTeam(int threads) {
  for (int part = 1; part < threads; ++part) helpers_.emplace_back([this, part] { Serve(part); });
}

RowTeam::~RowTeam() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void RowTeam::RunPart(int part) {
  const int rows = last_ - first_ + 1;
  const int from = first_ + rows * part / Size();
  const int to = first_ + rows * (part + 1) / Size() - 1;
  if (from <= to) (*work_)(from, to);
}

void RowTeam::Share(int first, int last, const std::function<void(int, int)>& work) {
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    first_ = first;
    last_ = last;
    running_ = static_cast<int>(helpers_.size());
    ++round_;
  }
  started_.notify_all();
  RunPart(0);
  if (SpinFor([this] { return running_ == 0; })) return;
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

void RowTeam::Serve(int part) {
  std::uint64_t seen = 0;
  for (;;) {
    const auto next = [&] { return stopping_ || round_ != seen; };
    if (!SpinFor(next)) {
      std::unique_lock lock(mutex_);
      started_.wait(lock, next);
    }
    if (stopping_) return;
    seen = round_;
    RunPart(part);
    if (--running_ == 0) {
      std::lock_guard lock(mutex_);
      finished_.notify_one();
    }
  }
}

}  // namespace solver
