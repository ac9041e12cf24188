#pragma once
// A sparse symmetric matrix by its upper triangle, column by column, numbered from 0: what the
// sparse factorization reads.

#include <cstdint>
#include <vector>

namespace solver {

struct SymmetricMatrix {
  std::int64_t size = 0;
  // Column c holds rows row[columnStart[c] .. columnStart[c + 1] - 1], ascending, none above
  // c; the diagonal entry, when present, comes last.
  std::vector<std::int64_t> columnStart{0};
  std::vector<std::int64_t> row;
  std::vector<double> value;

  // The diagonal entry of column c, 0 when the column has none.
  double Diagonal(std::int64_t c) const {
    const std::int64_t last = columnStart[static_cast<std::size_t>(c + 1)] - 1;
    return last >= columnStart[static_cast<std::size_t>(c)] && row[static_cast<std::size_t>(last)] == c
               ? value[static_cast<std::size_t>(last)]
               : 0;
  }

  // y += A x with the whole symmetric matrix.
  void MultiplyAdd(const double* x, double* y) const;

  // r = b - A x, the products summed in extended precision: the residual that iterative
  // refinement corrects with.
  void Residual(const double* x, const double* b, double* r) const;
};

}  // namespace solver
