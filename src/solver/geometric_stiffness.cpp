#include "solver/geometric_stiffness.h"

#include <array>

#include "solver/bar_axes.h"
#include "solver/bar_local_matrix.h"
#include "solver/plane_bar.h"

namespace solver {
namespace {

// v1, theta1, v2, theta2 of a bar bending in one plane.
using Bending = std::array<std::array<long double, 4>, 4>;

// The consistent geometric matrix of one bending plane, over N / L.
Bending BendingFactors(long double l) {
  const long double a = 6.0L / 5, b = l / 10, c = 2 * l * l / 15, d = -l * l / 30;
  return {{{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}}};
}

// The rotations of hinged ends in terms of the end motions that remain: rows give v1, theta1,
// v2, theta2 from the same four with the hinged rotations' columns unused.
Bending HingeCondensation(long double l, bool startHinged, bool endHinged) {
  Bending c{};
  for (std::size_t i = 0; i < 4; ++i) c[i][i] = 1;
  if (startHinged && endHinged) {
    c[1] = c[3] = {-1 / l, 0, 1 / l, 0};  // both ends turn with the chord
  } else if (endHinged) {
    c[3] = {-1.5L / l, -0.5L, 1.5L / l, 0};
  } else if (startHinged) {
    c[1] = {-1.5L / l, 0, 1.5L / l, -0.5L};
  }
  return c;
}

// C' k C.
Bending Condensed(const Bending& k, const Bending& c) {
  Bending r{};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j)
      for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t q = 0; q < 4; ++q) r[i][j] += c[p][i] * k[p][q] * c[q][j];
  return r;
}

}  // namespace

void BeamGeometricStiffness(long double n, long double length, long double polarRatio, const Axes& lambda,
                            ElementMatrix& m) {
  for (std::size_t i = 0; i < kBarSize; ++i)
    for (std::size_t j = 0; j < kBarSize; ++j) m[i][j] = 0;
  if (length == 0) return;

  // Bending in x-y moves v and thz, in x-z w and -thy, both by the same factors.
  struct Plane {
    std::array<std::size_t, 4> dof;
    std::array<long double, 4> sign;
  };
  constexpr Plane kPlanes[] = {{{1, 5, 7, 11}, {1, 1, 1, 1}}, {{2, 4, 8, 10}, {1, -1, 1, -1}}};
  const Bending k = BendingFactors(length);
  const long double s = n / length;
  LocalBarMatrix local{};
  for (const Plane& plane : kPlanes)
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = 0; j < 4; ++j)
        local[plane.dof[i]][plane.dof[j]] = s * plane.sign[i] * plane.sign[j] * k[i][j];
  local[3][3] = local[9][9] = s * polarRatio;
  local[3][9] = local[9][3] = -s * polarRatio;
  BarToGlobal(local, lambda, m);
}

void BarGeometricStiffness(const frame::FrameModel& model, int bar, long double n, ElementMatrix& m) {
  const frame::Bar& b = model.bar(bar);
  const BarAxesResult axes = BarAxes(model, bar);
  const long double polarRatio = b.f > 0 ? (static_cast<long double>(b.jy) + b.jz) / b.f : 0;
  BeamGeometricStiffness(n, axes.length, polarRatio, axes.lambda, m);
}

void PlaneBarGeometricStiffness(const frame::FrameModel& model, int bar, long double n, ElementMatrix& m) {
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) m[i][j] = 0;
  const PlaneBarGeometryResult g = PlaneBarGeometry(model, bar);
  if (g.length == 0) return;

  const long double l = g.length;
  const Bending k = Condensed(BendingFactors(l), HingeCondensation(l, g.startHinged, g.endHinged));
  // Local v = -s u_X + c u_Y; the rotation is the same in both axes.
  const std::array<std::array<long double, 3>, 2> toLocal = {{{-g.s, g.c, 0}, {0, 0, 1}}};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) {
      long double sum = 0;
      for (std::size_t p = 0; p < 2; ++p)
        for (std::size_t q = 0; q < 2; ++q)
          sum += toLocal[p][i % 3] * k[2 * (i / 3) + p][2 * (j / 3) + q] * toLocal[q][j % 3];
      m[i][j] = n / l * sum;
    }
}

}  // namespace solver
