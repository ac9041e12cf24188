#include "solver/row_team.h"

#include <immintrin.h>

#include <algorithm>

namespace solver {
namespace {

int DefaultThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

int threads = DefaultThreads();

// Runs per thread and step: enough for the threads to even out, few enough that taking one
// costs little against its rows.
constexpr int kRunsPerThread = 4;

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

std::uint32_t RoundOf(std::uint64_t ticket) { return static_cast<std::uint32_t>(ticket >> 32); }
int RunsOf(std::uint64_t ticket) { return static_cast<int>(ticket >> 16 & 0xFFFF); }
int NextRunOf(std::uint64_t ticket) { return static_cast<int>(ticket & 0xFFFF); }

}  // namespace

int EliminationThreads() { return threads; }
void SetEliminationThreads(int count) { threads = std::max(count, 1); }

RowTeam::RowTeam(int threads) {
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { Serve(); });
}

RowTeam::~RowTeam() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void RowTeam::TakeRuns(std::uint32_t round) {
  for (;;) {
    std::uint64_t ticket = ticket_.load();
    do {
      if (RoundOf(ticket) != round || NextRunOf(ticket) >= RunsOf(ticket)) return;
    } while (!ticket_.compare_exchange_weak(ticket, ticket + 1));
    // The run is this thread's: the round cannot end before it, so its work stays in place.
    const int from = first_ + NextRunOf(ticket) * runRows_;
    (*work_)(from, std::min(from + runRows_ - 1, last_));
    if (done_.fetch_add(1) + 1 == RunsOf(ticket)) {
      std::lock_guard lock(mutex_);
      finished_.notify_one();
    }
  }
}

void RowTeam::Share(int first, int last, const std::function<void(int, int)>& work) {
  const int rows = last - first + 1;
  std::uint32_t round = 0;
  int runs = 0;
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    first_ = first;
    last_ = last;
    runRows_ = std::max(1, (rows + Size() * kRunsPerThread - 1) / (Size() * kRunsPerThread));
    runs = (rows + runRows_ - 1) / runRows_;
    done_ = 0;
    round = RoundOf(ticket_) + 1;
    ticket_ = static_cast<std::uint64_t>(round) << 32 | static_cast<std::uint64_t>(runs) << 16;
  }
  started_.notify_all();
  TakeRuns(round);
  const auto finished = [&] { return done_ == runs; };
  if (SpinFor(finished)) return;
  std::unique_lock lock(mutex_);
  finished_.wait(lock, finished);
}

void RowTeam::Serve() {
  std::uint32_t seen = 0;
  for (;;) {
    const auto next = [&] { return stopping_ || RoundOf(ticket_) != seen; };
    if (!SpinFor(next)) {
      std::unique_lock lock(mutex_);
      started_.wait(lock, next);
    }
    if (stopping_) return;
    seen = RoundOf(ticket_);
    TakeRuns(seen);
  }
}

}  // namespace solver
