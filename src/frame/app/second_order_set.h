#pragma once
// The window's second-order analysis takes the result set shown when it is a load case or a
// combination (the model's current load case otherwise) and shows its own results as a set
// built in memory with that set's loads.

#include <optional>
#include <string>
#include <vector>

#include "frame/app/shown_results.h"
#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"

namespace frame {

struct SecondOrderSet {
  int position = 0;             // among the ResultSets
  std::vector<double> factors;  // by load case - 1
};

SecondOrderSet ChooseSecondOrderSet(const FrameModel& model, const std::optional<ShownResults>& shown);

// "2-й порядок: Сочетание ОСН": the chosen set's loads with the second-order results r, from
// the model's tables as they are now.
ShownResults SecondOrderShown(const FrameModel& model, const SecondOrderSet& set, const solver::CaseResults& r);

}  // namespace frame
