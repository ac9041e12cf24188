#pragma once
// The result sets the window steps through, in order: the model's load cases, its combinations
// that can be formed from them, then the envelope's largest and its smallest values (each drawn
// with the other) when there are two sets or more to envelope. The sets built in memory are
// made from the results in the model's tables.

#include <string>
#include <vector>

#include "frame/app/shown_results.h"
#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"

namespace frame {

// The values of a set of results in a case sized for the model; its loads are left to the caller.
LoadCase CaseOf(const FrameModel& model, const solver::CaseResults& r);

class ResultSets {
 public:
  explicit ResultSets(const FrameModel& model);

  int Count() const { return static_cast<int>(titles_.size()); }
  // Position 0..Count()-1: "Нагружение 2", "Сочетание ОСН", "Огибающая, наибольшие".
  const std::string& Title(int position) const { return titles_[static_cast<std::size_t>(position)]; }
  // The load case 1..NLC at the position, or 0 for a set built in memory.
  int LoadCase(int position) const;
  // The set built in memory at a position past the load cases.
  ShownResults Built(int position) const;

 private:
  const FrameModel& model_;
  std::vector<int> combinations_;  // the model's combinations that can be formed, 0-based
  std::vector<std::string> titles_;
};

}  // namespace frame
