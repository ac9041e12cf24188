/*
 * Forms the elastic stiffness of a space bar: closed-form local terms from modulus, length and
 * section, mirrored to a full matrix and turned into global axes. BarStiffness takes the inputs
 * from the model, and BeamStiffness works from plain numbers.
 */
#include "solver/beam_stiffness.h"

#include "solver/bar_axes.h"
#include "solver/bar_local_matrix.h"
#include "solver/material.h"

namespace solver {
namespace {

// The upper triangle of the local matrix, mirrored.
LocalBarMatrix LocalStiffness(long double e, long double l, long double f, long double jz, long double jy,
                              long double jk) {
  const long double a = e * f / l, t = e * jk / (kShearRatio * l);
  // With e = jz = 1 and l = 2 these are 1.5, 1.5, 2 and 1. A rigid turn of 1 about z (v2 = 2, both
  // rotations 1) gives row 2 as 1.5 - 3 + 1.5 = 0, so no force arises.
  const long double z1 = 12 * e * jz / (l * l * l), z2 = 6 * e * jz / (l * l), z3 = 4 * e * jz / l,
                    z4 = 2 * e * jz / l;
  const long double y1 = 12 * e * jy / (l * l * l), y2 = 6 * e * jy / (l * l), y3 = 4 * e * jy / l,
                    y4 = 2 * e * jy / l;
  const MatrixEntry upper[] = {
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
  return SymmetricFromUpper(upper);
}

}  // namespace

void BeamStiffness(long double e, long double length, long double f, long double jz, long double jy,
                   long double jk, const Axes& lambda, ElementMatrix& m) {
  for (std::size_t i = 0; i < kBarSize; ++i)
    for (std::size_t j = 0; j < kBarSize; ++j) m[i][j] = 0;
  // Leaves the zeros just written and keeps LocalStiffness from dividing by zero.
  if (length == 0) return;

  BarToGlobal(LocalStiffness(e, length, f, jz, jy, jk), lambda, m);
}

void BarStiffness(const frame::FrameModel& model, int bar, ElementMatrix& m) {
  const frame::Bar& b = model.bar(bar);
  const BarAxesResult axes = BarAxes(model, bar);
  BeamStiffness(ModulusOf(model, b.material), axes.length, b.f, b.jz, b.jy, b.jk, axes.lambda, m);
}

}  // namespace solver
