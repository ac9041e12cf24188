#include "solver/bar_local_matrix.h"

namespace solver {
namespace {

// A nonzero of a 3 x 3 block of the local matrix.
struct BlockTerm {
  std::size_t a, b;
  long double value;
};

}  // namespace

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
  // Block by 3 x 3 block. Most of a block of k is zero; its nonzeros are summed in the order of
  // the full sum, which the zeros left out do not change (a sum from +0 never turns -0), so the
  // result is the same bit for bit. A block whose nonzeros equal an earlier block's, or their
  // negatives, repeats that block's sums, or their exact negatives.
  using Terms = std::array<BlockTerm, 9>;
  std::array<Terms, 16> terms;
  std::array<std::size_t, 16> counts{};
  for (std::size_t block = 0; block < 16; ++block) {
    const std::size_t p = block / 4, q = block % 4;
    Terms& t = terms[block];
    std::size_t& count = counts[block];
    for (std::size_t a = 0; a < 3; ++a)
      for (std::size_t b = 0; b < 3; ++b)
        if (const long double v = k[3 * p + a][3 * q + b]; v != 0) t[count++] = {a, b, v};
    const auto same = [&](std::size_t earlier, long double sign) {
      if (counts[earlier] != count) return false;
      for (std::size_t i = 0; i < count; ++i) {
        const BlockTerm &x = t[i], &y = terms[earlier][i];
        if (x.a != y.a || x.b != y.b || x.value != sign * y.value) return false;
      }
      return true;
    };
    std::size_t earlier = 0;
    long double sign = 1;
    for (; earlier < block && !same(earlier, 1); ++earlier)
      if (same(earlier, -1)) {
        sign = -1;
        break;
      }
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t s = 0; s < 3; ++s) {
        long double& out = m[3 * p + r][3 * q + s];
        if (earlier < block) {
          const long double sum = m[3 * (earlier / 4) + r][3 * (earlier % 4) + s];
          out = sum == 0 ? 0 : sign * sum;
          continue;
        }
        long double sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += lambda[t[i].a][r] * t[i].value * lambda[t[i].b][s];
        out = sum;
      }
  }
}

}  // namespace solver
