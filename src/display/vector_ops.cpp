/*
 * Does the arithmetic in long double and rounds each component to float once, at the end, so sums
 * of products do not gather float rounding errors. Unit vectors come from ToUnit, which UnitCopy
 * applies to its own copy and UnitCross to a cross product.
 */
#include "display/vector_ops.h"

#include <cmath>

namespace display {
namespace {

Vec3 Rounded(long double x, long double y, long double z) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace

Vec3 operator+(const Vec3& a, const Vec3& b) {
  return Rounded(static_cast<long double>(a.x) + b.x, static_cast<long double>(a.y) + b.y,
                 static_cast<long double>(a.z) + b.z);
}

Vec3 operator-(const Vec3& a, const Vec3& b) {
  return Rounded(static_cast<long double>(a.x) - b.x, static_cast<long double>(a.y) - b.y,
                 static_cast<long double>(a.z) - b.z);
}

Vec3 operator*(const Vec3& a, float s) {
  return Rounded(static_cast<long double>(a.x) * s, static_cast<long double>(a.y) * s,
                 static_cast<long double>(a.z) * s);
}

float ToUnit(Vec3& v) {
  const long double x = v.x, y = v.y, z = v.z;
  // Widening first keeps the squares in range: a component of 1e30 squares to 1e60, far above the
  // float limit of about 3.4e38.
  const long double length = std::sqrt(x * x + y * y + z * z);
  // Divides by the unrounded length; only the returned length is cut to float.
  if (length != 0) v = Rounded(x / length, y / length, z / length);
  return static_cast<float>(length);
}

UnitVector UnitCopy(const Vec3& v) {
  UnitVector unit{v, 0};
  unit.length = ToUnit(unit.direction);
  return unit;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  const long double ax = a.x, ay = a.y, az = a.z;
  return Rounded(ay * b.z - az * b.y, az * b.x - ax * b.z, ax * b.y - ay * b.x);
}

UnitVector UnitCross(const Vec3& a, const Vec3& b) { return UnitCopy(Cross(a, b)); }

float Dot(const Vec3& a, const Vec3& b) {
  return static_cast<float>(static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y +
                            static_cast<long double>(a.z) * b.z);
}

}  // namespace display
