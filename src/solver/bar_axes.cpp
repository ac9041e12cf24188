/*
 * Builds a space bar's unit axes from its end positions: x along the bar, z level and y completing
 * the set, with y and z then turned by the section angle. Vertical bars take fixed axes instead,
 * and bars with invalid or coinciding nodes return early.
 */
#include "solver/bar_axes.h"

#include <cmath>

#include "solver/vector3.h"

namespace solver {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170L;

}  // namespace

BarAxesResult BarAxes(const frame::FrameModel& model, int bar) {
  const frame::Bar& b = model.bar(bar);
  BarAxesResult result;
  result.start = b.start;
  result.end = b.end;
  // Tested before either number is passed to model.node().
  if (b.start < 1 || b.start > model.nn || b.end < 1 || b.end > model.nn) return result;

  const long double beta = b.angle / kDegreesPerRadian;
  const long double cosBeta = std::cos(beta), sinBeta = std::sin(beta);
  Vector3 x = PositionOf(model.node(b.end)) - PositionOf(model.node(b.start));
  const long double length = Normalise(x);
  result.length = length;
  StoreAxis(result.lambda, 0, x);

  Vector3 z0 = {-x[2], 0, x[0]};  // x cross the vertical
  Vector3 y, z;
  if (Normalise(z0) > 0) {
    Vector3 y0 = Cross(z0, x);
    Normalise(y0);
    y = y0 * cosBeta - z0 * sinBeta;
    z = y0 * sinBeta + z0 * cosBeta;
  } else if (x[1] > 0) {
    // Straight up at angle 0 this gives y = (-1, 0, 0), z = (0, 0, 1), right-handed with x = (0,
    // 1, 0).
    y = {-cosBeta, 0, sinBeta};
    z = {sinBeta, 0, cosBeta};
  } else if (x[1] < 0) {
    y = {cosBeta, 0, sinBeta};
    z = {-sinBeta, 0, cosBeta};
  } else {
    return result;  // no length, no cross axes
  }
  StoreAxis(result.lambda, 1, y);
  StoreAxis(result.lambda, 2, z);
  return result;
}

}  // namespace solver
