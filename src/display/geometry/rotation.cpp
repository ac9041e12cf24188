/*
 * Turns only the part of the point perpendicular to the axis, so its position along the axis is
 * kept.
 */
#include "display/geometry/rotation.h"

#include <cmath>

namespace display {

bool RotateAboutAxis(const Vec3& q1, const Vec3& q2, double angle, Vec3& p) {
  const UnitVector axis = UnitCopy(q2 - q1);
  if (axis.length == 0) return false;
  const Vec3& a = axis.direction;
  const Vec3 foot = q1 + Dot(p - q1, a) * a;
  const UnitVector radial = UnitCopy(p - foot);
  // With the axis along +z, a radial +x turns towards -y.
  const Vec3 turned = Cross(radial.direction, a);
  p = foot + radial.length * (std::cos(angle) * radial.direction + std::sin(angle) * turned);
  return true;
}

}  // namespace display
