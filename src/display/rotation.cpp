/*
 * Turns a point about the line from q1 to q2: the point is split into its foot on the axis and a
 * radial arm, and the arm is turned at unchanged length.
 */
#include "display/rotation.h"

#include <cmath>

namespace display {

bool RotateAboutAxis(const Vec3& q1, const Vec3& q2, double angle, Vec3& p) {
  const UnitVector axis = UnitCopy(q2 - q1);
  if (axis.length == 0) return false;
  const Vec3& a = axis.direction;
  const Vec3 foot = q1 + a * Dot(p - q1, a);
  const UnitVector radial = UnitCopy(p - foot);
  // With the axis along +z, a radial +x gives turned = -y, so a positive angle runs clockwise seen
  // from q2 towards q1.
  const Vec3 turned = Cross(radial.direction, a);
  const auto along = static_cast<float>(std::cos(angle)), across = static_cast<float>(std::sin(angle));
  p = foot + (radial.direction * along + turned * across) * radial.length;
  return true;
}

}  // namespace display
