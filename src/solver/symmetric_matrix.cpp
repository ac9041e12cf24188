#include "solver/symmetric_matrix.h"

namespace solver {

void SymmetricMatrix::MultiplyAdd(const double* x, double* y) const {
  for (std::int64_t c = 0; c < size; ++c) {
    double sum = 0;
    const double xc = x[c];
    for (auto k = static_cast<std::size_t>(columnStart[static_cast<std::size_t>(c)]);
         k < static_cast<std::size_t>(columnStart[static_cast<std::size_t>(c + 1)]); ++k) {
      const std::int64_t r = row[k];
      sum += value[k] * x[r];
      if (r != c) y[r] += value[k] * xc;
    }
    y[c] += sum;
  }
}

}  // namespace solver
