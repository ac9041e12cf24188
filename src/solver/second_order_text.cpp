/*
 * Turns the outcome of a second-order analysis into two strings. Convergence gives the iteration
 * count and the last relative change; the two failures share a headline with the load factor
 * reached and differ only in the detail.
 */
#include "solver/second_order_text.h"

#include "base/code_page.h"
#include "base/fixed_width.h"

namespace solver {

SecondOrderText DescribeSecondOrder(const SecondOrderResults& r) {
  switch (r.verdict) {
    case SecondOrderVerdict::Converged:
      return {std::string("итераций "_cp) + text::FormatInt(r.iterations, 0),
              std::string("изменение перемещений "_cp) + text::FormatScientific(r.change, 1) +
                  std::string(" от наибольшего"_cp)};
    // Both failures leave the switch for the common return below, which tells them apart by the
    // verdict again.
    case SecondOrderVerdict::LostStiffness:
    case SecondOrderVerdict::NoConvergence:
      break;
  }
  return {std::string("схема теряет устойчивость, достигнут коэффициент нагрузки "_cp) +
              text::FormatReal(r.loadFactor, 0, 3),
          r.verdict == SecondOrderVerdict::LostStiffness
              ? std::string("жесткость с геометрической не положительно определена"_cp)
              : std::string("перемещения не сходятся за "_cp) + text::FormatInt(kMostSecondOrderIterations, 0) +
                    std::string(" итераций"_cp)};
}

}  // namespace solver
