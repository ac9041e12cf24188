/*
 * Turns vectors into unit directions paired with their former lengths. UnitCross feeds Cross
 * through UnitCopy to ToUnit, so a zero product yields a zero direction and length 0 without a
 * division.
 */
#include "display/geometry/vector_ops.h"

#include <cmath>

namespace display {

double ToUnit(Vec3& v) {
  const double length = std::sqrt(Dot(v, v));
  if (length != 0) v = (1 / length) * v;
  return length;
}

UnitVector UnitCopy(const Vec3& v) {
  UnitVector unit{v, 0};
  unit.length = ToUnit(unit.direction);
  return unit;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

UnitVector UnitCross(const Vec3& a, const Vec3& b) { return UnitCopy(Cross(a, b)); }

}  // namespace display
