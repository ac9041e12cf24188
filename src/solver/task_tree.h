#pragma once
// Runs the tasks of a forest on a few threads, each task once all its children are done, and
// lets a large task hand pieces of its work to the threads that have nothing ready. A thread
// with nothing to do sleeps on a condition variable instead of spinning, and the threads end
// with the run, so none is left behind to cost anything.

#include <cstdint>
#include <functional>
#include <span>

namespace solver {

// Each piece gets its number and the number of the worker thread running it, below threads.
using TreePiece = std::function<void(std::int64_t piece, int worker)>;

// Runs pieces 0 .. pieces - 1 of a task on its own thread and on idle ones, and returns when
// all are done. The pieces must not depend on each other.
class TreeTeam {
 public:
  virtual void Share(std::int64_t pieces, const TreePiece& run) = 0;

 protected:
  ~TreeTeam() = default;
};

// Task t waits for the tasks whose parent[] is t, -1 for none. The first exception a task
// throws ends the run and is thrown again here.
using TreeTask = std::function<void(std::int64_t task, int worker, TreeTeam& team)>;
void RunTaskTree(std::span<const std::int64_t> parent, int threads, const TreeTask& run);

}  // namespace solver
