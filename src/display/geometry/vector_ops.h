#pragma once
// Vector algebra of world points and directions, beside the sums and dot product of Vec3.

#include "display/view/view_math.h"

namespace display {

// A direction and the length of the vector it came from; a zero vector keeps its zeros.
struct UnitVector {
  Vec3 direction;
  double length = 0;
};

// Scales v to unit length and returns its former length; a zero vector is left as it is.
double ToUnit(Vec3& v);
UnitVector UnitCopy(const Vec3& v);
Vec3 Cross(const Vec3& a, const Vec3& b);
UnitVector UnitCross(const Vec3& a, const Vec3& b);

}  // namespace display
