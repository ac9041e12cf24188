#include "solver/refinement.h"

#include <algorithm>
#include <cmath>

namespace solver {

int Refine(const SymmetricMatrix& a, SparseCholesky& factor, const std::vector<double>& b, std::vector<double>& x,
           int columns) {
  const auto n = static_cast<std::size_t>(a.size);
  std::vector<double> r(x.size());
  // The solution itself is the correction before the first.
  double previous = 0;
  for (const double v : x) previous = std::max(previous, std::fabs(v));
  int step = 0;
  while (step < kMostRefinementSteps) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c)
      a.Residual(x.data() + c * n, b.data() + c * n, r.data() + c * n);
    factor.Solve(r, columns);
    ++step;
    double largest = 0, correction = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] += r[i];
      largest = std::max(largest, std::fabs(x[i]));
      correction = std::max(correction, std::fabs(r[i]));
    }
    // The next correction: this one shrunk as the last did, but by no more than the residual's
    // extended precision gains on double (2^-11): below that the corrections stay at the
    // rounding of the residual's sums, however many steps follow.
    const double bound = kRefinedCorrection * largest, shrink = std::max(correction / previous, 0x1p-11);
    if (!(correction > bound) || !(correction * shrink > bound)) break;
    previous = correction;
  }
  return step;
}

}  // namespace solver
