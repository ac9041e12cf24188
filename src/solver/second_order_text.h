#pragma once
// The verdict of a second-order analysis as the window and the command line show it, in code
// page 866: a headline after the analysis's title and a line that says why.

#include <string>

#include "solver/second_order.h"

namespace solver {

struct SecondOrderText {
  std::string headline, detail;
};

// "итераций 4" and the last change of the displacements, or "схема теряет устойчивость,
// достигнут коэффициент нагрузки 0.806" and the reason.
SecondOrderText DescribeSecondOrder(const SecondOrderResults& r);

}  // namespace solver
