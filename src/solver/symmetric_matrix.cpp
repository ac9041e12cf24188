/*
 * One pass over the stored triangle serves both products; the type of y sets the precision of the
 * sums.
 */
#include "solver/symmetric_matrix.h"

#include <vector>

namespace solver {

namespace {

// y += A x over the upper triangle and its mirror, in the number type of y.
template <class Sum>
void Multiply(const SymmetricMatrix& a, const double* x, Sum* y) {
  for (std::int64_t c = 0; c < a.size; ++c) {
    Sum sum = 0;
    const Sum xc = x[c];
    for (auto k = static_cast<std::size_t>(a.columnStart[static_cast<std::size_t>(c)]);
         k < static_cast<std::size_t>(a.columnStart[static_cast<std::size_t>(c + 1)]); ++k) {
      const std::int64_t r = a.row[k];
      const Sum v = a.value[k];
      sum += v * static_cast<Sum>(x[r]);
      // An entry at r = 1, c = 3 adds v * x[3] here and v * x[1] to y[3] through sum; a diagonal
      // entry counts once.
      if (r != c) y[r] += v * xc;
    }
    y[c] += sum;
  }
}

}  // namespace

// x and y must not overlap: y changes while later columns still read x.
void SymmetricMatrix::MultiplyAdd(const double* x, double* y) const { Multiply(*this, x, y); }

void SymmetricMatrix::Residual(const double* x, const double* b, double* r) const {
  std::vector<long double> ax(static_cast<std::size_t>(size), 0);
  Multiply(*this, x, ax.data());
  for (std::size_t i = 0; i < ax.size(); ++i) r[i] = static_cast<double>(b[i] - ax[i]);
}

}  // namespace solver
