#include "solver/bar_local_matrix.h"

namespace solver {

LocalBarMatrix SymmetricFromUpper(std::span<const MatrixEntry> upper) {
  LocalBarMatrix k{};
  for (const MatrixEntry& entry : upper) {
    const auto i = static_cast<std::size_t>(entry.row - 1), j = static_cast<std::size_t>(entry.column - 1);
    k[i][j] = entry.value;
    k[j][i] = entry.value;
  }
  return k;
}

void BarToGlobal(const LocalBarMatrix& k, const Axes& lambda, ElementMatrix& m) {
  // Block by 3 x 3 block.
  for (std::size_t p = 0; p < 4; ++p)
    for (std::size_t q = 0; q < 4; ++q)
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t s = 0; s < 3; ++s) {
          long double sum = 0;
          for (std::size_t a = 0; a < 3; ++a)
            for (std::size_t b = 0; b < 3; ++b)
              sum += lambda[a][r] * k[3 * p + a][3 * q + b] * lambda[b][s];
          m[3 * p + r][3 * q + s] = sum;
        }
}

}  // namespace solver
