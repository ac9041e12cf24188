#pragma once
// Taking back the editor's last changes: the model is remembered whole before each change and
// put back by Undo. The memory is bounded: the oldest copies go first, and a model too large to
// copy at all is not remembered (Undo then says why there is nothing to take back).

#include <cstddef>
#include <cstdint>
#include <deque>

#include "frame/model/frame_model.h"

namespace frame {

class EditHistory {
 public:
  static constexpr std::size_t kLevels = 30;
  // All copies together stay within this many bytes.
  static constexpr std::size_t kBudget = std::size_t{64} << 20;

  explicit EditHistory(FrameModel& model, std::size_t budget = kBudget) : model_(model), budget_(budget) {}

  // Before a change of the model.
  void Remember();
  // Drops the copy taken for a change that did not happen after all.
  void Discard();
  // Puts the model back as it was before the last remembered change; false when there is none.
  // The title stays: it is the file's, not the editor's.
  bool Undo();
  std::size_t Levels() const { return copies_.size(); }
  // True when the last Remember found the model too large to copy.
  bool TooLarge() const { return tooLarge_; }

  // The model leaves the editor's hands (the scheme menu is left), and comes back: when it was
  // changed elsewhere in between (a file read, a value typed in the results), the copies would
  // undo that change too, so they are dropped.
  void Leave();
  void Return();

 private:
  FrameModel& model_;
  std::size_t budget_;
  std::deque<FrameModel> copies_;
  std::size_t bytes_ = 0;
  bool tooLarge_ = false;
  std::uint64_t leftAs_ = 0;
};

// The memory a copy of the model takes, its tables in full.
std::size_t ModelBytes(const FrameModel& model);

}  // namespace frame
