#include "solver/beam_stiffness.h"

#include "solver/bar_axes.h"
#include "solver/material.h"

namespace solver {
namespace {

constexpr int kBarSize = 12;
using LocalMatrix = std::array<std::array<long double, kBarSize>, kBarSize>;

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
  // left out do not change (a sum from +0 never turns -0), so the result is the same bit for bit.
  struct Term {
    std::size_t a, b;
    long double value;
  };
  for (std::size_t p = 0; p < 4; ++p)
    for (std::size_t q = 0; q < 4; ++q) {
      std::array<Term, 9> terms;
      std::size_t count = 0;
      for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = 0; b < 3; ++b)
          if (const long double v = k[3 * p + a][3 * q + b]; v != 0) terms[count++] = {a, b, v};
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t s = 0; s < 3; ++s) {
          long double sum = 0;
          for (std::size_t t = 0; t < count; ++t)
            sum += lambda[terms[t].a][r] * terms[t].value * lambda[terms[t].b][s];
          m[3 * p + r][3 * q + s] = sum;
        }
    }
}

void BarStiffness(const frame::FrameModel& model, int bar, ElementMatrix& m) {
  const frame::Bar& b = model.bar(bar);
  const BarAxesResult axes = BarAxes(model, bar);
  BeamStiffness(ModulusOf(model, b.material), axes.length, b.f, b.jz, b.jy, b.jk, axes.lambda, m);
}

}  // namespace solver
