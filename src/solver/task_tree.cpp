#include "solver/task_tree.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {

namespace {

// A task's pieces shared out.
struct Job {
  const TreePiece* run;
  std::int64_t pieces;
  std::int64_t next = 0;  // the first piece no thread took yet
  std::int64_t done = 0;
  std::exception_ptr error;
};

class TreeRun {
 public:
  TreeRun(std::span<const std::int64_t> parent, const TreeTask& run)
      : parent_(parent), run_(run), waiting_(parent.size(), 0) {
    for (const std::int64_t p : parent)
      if (p >= 0) ++waiting_[static_cast<std::size_t>(p)];
    // A stack, the lowest ready task on top: the run goes depth first through the tree.
    for (std::size_t t = parent.size(); t-- > 0;)
      if (waiting_[t] == 0) ready_.push_back(static_cast<std::int64_t>(t));
  }

  void Work(int worker) {
    WorkerTeam team(*this, worker);
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return !ready_.empty() || !jobs_.empty() || Stopped(); });
      if (Stopped()) return;
      if (ready_.empty()) {
        Help(*jobs_.front(), worker, lock);
        continue;
      }
      const std::int64_t task = ready_.back();
      ready_.pop_back();
      lock.unlock();
      std::exception_ptr error;
      try {
        run_(task, worker, team);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      ++done_;
      if (error && !error_) error_ = error;
      const std::int64_t p = parent_[static_cast<std::size_t>(task)];
      if (p >= 0 && --waiting_[static_cast<std::size_t>(p)] == 0) ready_.push_back(p);
      if (Stopped())
        work_.notify_all();
      else if (!ready_.empty())
        work_.notify_one();
    }
  }

  void RethrowError() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  class WorkerTeam : public TreeTeam {
   public:
    WorkerTeam(TreeRun& run, int worker) : run_(run), worker_(worker) {}
    void Share(std::int64_t pieces, const TreePiece& piece) override {
      if (pieces == 1)
        piece(0, worker_);
      else if (pieces > 1)
        run_.Share(pieces, piece, worker_);
    }

   private:
    TreeRun& run_;
    int worker_;
  };

  // After an error the tasks under way end and no other starts.
  bool Stopped() const { return done_ == parent_.size() || error_; }

  void Share(std::int64_t pieces, const TreePiece& run, int worker) {
    Job job{&run, pieces, 0, 0, nullptr};
    std::unique_lock lock(mutex_);
    jobs_.push_back(&job);
    work_.notify_all();
    Help(job, worker, lock);
    jobDone_.wait(lock, [&] { return job.done == job.pieces; });
    if (job.error) std::rethrow_exception(job.error);
  }

  // Runs pieces of the job until none is left to take; called and returns with the lock held.
  void Help(Job& job, int worker, std::unique_lock<std::mutex>& lock) {
    while (job.next < job.pieces) {
      const std::int64_t piece = job.next++;
      if (job.next == job.pieces) jobs_.erase(std::find(jobs_.begin(), jobs_.end(), &job));
      lock.unlock();
      std::exception_ptr error;
      try {
        (*job.run)(piece, worker);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      if (error && !job.error) job.error = error;
      if (++job.done == job.pieces) jobDone_.notify_all();
    }
  }

  std::span<const std::int64_t> parent_;
  const TreeTask& run_;
  std::vector<std::int64_t> waiting_;  // children not done yet
  std::vector<std::int64_t> ready_;
  std::vector<Job*> jobs_;  // with pieces left to take
  std::size_t done_ = 0;
  std::exception_ptr error_;
  std::mutex mutex_;
  std::condition_variable work_;     // idle workers wait here
  std::condition_variable jobDone_;  // a task waits here for the last of its pieces
};

}  // namespace

void RunTaskTree(std::span<const std::int64_t> parent, int threads, const TreeTask& run) {
  TreeRun tree(parent, run);
  std::vector<std::jthread> helpers;
  for (int worker = 1; worker < threads; ++worker) helpers.emplace_back([&tree, worker] { tree.Work(worker); });
  tree.Work(0);
  helpers.clear();
  tree.RethrowError();
}

}  // namespace solver
