/*
 * Scans the nodes in number order for the longest translation vector, leaving rotations out of the
 * sum.
 */
#include "solver/largest_translation.h"

#include <cmath>
#include <cstddef>

namespace solver {

LargestDisplacement LargestTranslation(const frame::FrameModel& model, std::span<const double> displacement) {
  LargestDisplacement best;
  const int translations = model.variant().translations;
  for (int k = 1; k <= model.nn; ++k) {
    double sum = 0;
    for (int d = 1; d <= translations; ++d) {
      const double u = displacement[static_cast<std::size_t>(frame::EquationNumber(model.dof(), k, d) - 1)];
      sum += u * u;
    }
    // The first node is taken even when nothing moves; after that the strict comparison keeps the
    // lowest number among equals.
    if (best.node == 0 || std::sqrt(sum) > best.value) best = {k, std::sqrt(sum)};
  }
  return best;
}

}  // namespace solver
