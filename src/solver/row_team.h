#pragma once
// Threads that share out the rows of each elimination step in small runs of rows, taken by
// whoever is free, so that a thread the busy machine holds back delays a step by one run at
// most. Between steps they wait a few microseconds spinning, since the next step comes at
// once; longer, they block, so that a team costs nothing while idle.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {

// How many threads, the caller's included, the elimination shares its larger steps among: at
// most four by default, fewer on a smaller machine; benchmarks and tests may set it.
int EliminationThreads();
void SetEliminationThreads(int threads);

class RowTeam {
 public:
  explicit RowTeam(int threads);  // the caller's thread included
  ~RowTeam();
  RowTeam(const RowTeam&) = delete;
  RowTeam& operator=(const RowTeam&) = delete;

  int Size() const { return static_cast<int>(helpers_.size()) + 1; }
  // Calls work(from, to) for consecutive runs that cover rows first .. last once, on the team's
  // threads and the caller's; returns when every run is done. work must not throw.
  void Share(int first, int last, const std::function<void(int, int)>& work);

 private:
  void Serve();
  // Runs the round's runs until none is left to take.
  void TakeRuns(std::uint32_t round);

  std::mutex mutex_;
  std::condition_variable started_, finished_;
  // The round's work, set before its ticket is published and kept until its runs are done.
  const std::function<void(int, int)>* work_ = nullptr;
  int first_ = 0, last_ = 0, runRows_ = 1;
  // The round in the high 32 bits, then its number of runs and the next run to take, 16 bits
  // each: a thread late for a round sees from the ticket alone that it is over.
  std::atomic<std::uint64_t> ticket_ = 0;
  std::atomic<int> done_ = 0;  // runs finished in this round
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace solver
