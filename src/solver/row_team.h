#pragma once
// Threads that share out the rows of each elimination step. Between steps they wait a few
// microseconds spinning, since the next step comes at once; longer, they block, so that a
// team costs nothing while idle.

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
  // Calls work(from, to) for consecutive parts of rows first .. last, one part per thread,
  // the caller taking the first; returns when every part is done. work must not throw.
  void Share(int first, int last, const std::function<void(int, int)>& work);

 private:
  void Serve(int part);
  void RunPart(int part);

  std::mutex mutex_;
  std::condition_variable started_, finished_;
  const std::function<void(int, int)>* work_ = nullptr;
  int first_ = 0, last_ = 0;
  std::atomic<std::uint64_t> round_ = 0;
  std::atomic<int> running_ = 0;
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace solver
