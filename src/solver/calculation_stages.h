#pragma once
// The stages of a long calculation, reported to whoever shows its progress. The defaults do
// nothing.

#include <cstdint>

namespace solver {

enum class Stage { Reading, Assembly, Ordering, Factorization, Solution, Forces, Writing };

class StageObserver {
 public:
  virtual ~StageObserver() = default;
  // A stage starts; the one before it has ended.
  virtual void Begin(Stage) {}
  // done of total steps of the current stage are behind; stages that cannot tell never call it.
  virtual void Advance(std::int64_t /*done*/, std::int64_t /*total*/) {}
  // The work is over.
  virtual void End() {}
};

}  // namespace solver
