#include "solver/beam_stiffness.h"

#include "solver/bar_axes.h"
#include "solver/material.h"

namespace solver {
namespace {

constexpr int kBarSize = 12;
using LocalMatrix = std::array<std::array<long double, kBarSize>, kBarSize>;

// A nonzero of a 3 x 3 block of the local matrix.
struct BlockTerm {
  std::size_t a, b;
  long double value;
};

// The upper triangle of the local matrix, mirrored; indices are 1-based as in the DOF order
// u, v, w, thx, thy, thz of each end.
LocalMatrix LocalStiffness(long double e, long double l, long double f, long double jz, long double jy,
                           long double jk) {
  const long double a = e * f / l, t = e * jk / (kShearRatio * l);
  const long double z1 = 12 * e * jz / (l * l * l), z2 = 6 * e * jz / (l * l), z3 = 4 * e * jz / l,
                    z4 = 2 * e * jz / l;
  const long double y1 = 12 * e * jy / (l * l * l), y2 = 6 * e * jy / (l * l), y3 = 4 * e * jy / l,
                    y4 = 2 * e * jy / l;
  struct Entry {
    int row, column;
    long double value;
  };
  const Entry upper[] = {
      {1, 1, a},   {1, 7, -a},
      {2, 2, z1},  {2, 6, z2},   {2, 8, -z1},  {2, 12, z2},
      {3, 3, y1},  {3, 5, -y2},  {3, 9, -y1},  {3, 11, -y2},
      {4, 4, t},   {4, 10, -t},
      {5, 5, y3},  {5, 9, y2},   {5, 11, y4},
      {6, 6, z3},  {6, 8, -z2},  {6, 12, z4},
      {7, 7, a},
      {8, 8, z1},  {8, 12, -z2},
      {9, 9, y1},  {9, 11, y2},
      {10, 10, t},
      {11, 11, y3},
      {12, 12, z3},
  };

  LocalMatrix k{};
  for (const Entry& entry : upper) {
    const auto i = static_cast<std::size_t>(entry.row - 1), j = static_cast<std::size_t>(entry.column - 1);
    k[i][j] = entry.value;
    k[j][i] = entry.value;
  }
  return k;
}

}  // namespace

void BeamStiffness(long double e, long double length, long double f, long double jz, long double jy,
                   long double jk, const Axes& lambda, ElementMatrix& m) {
  for (std::size_t i = 0; i < kBarSize; ++i)
    for (std::size_t j = 0; j < kBarSize; ++j) m[i][j] = 0;
  if (length == 0) return;

  const LocalMatrix k = LocalStiffness(e, length, f, jz, jy, jk);
  // K = T' k T with T = diag(lambda, lambda, lambda, lambda), block by 3 x 3 block. Most of a
  // block of k is zero; its nonzeros are summed in the order of the full sum, which the zeros
  // left out do not change (a sum from +0 never turns -0), so the result is the same bit for
  // bit. A block whose nonzeros equal an earlier block's, or their negatives, repeats that
  // block's sums, or their exact negatives.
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

void BarStiffness(const frame::FrameModel& model, int bar, ElementMatrix& m) {
  const frame::Bar& b = model.bar(bar);
  const BarAxesResult axes = BarAxes(model, bar);
  BeamStiffness(ModulusOf(model, b.material), axes.length, b.f, b.jz, b.jy, b.jk, axes.lambda, m);
}

}  // namespace solver
