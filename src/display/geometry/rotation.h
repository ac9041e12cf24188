#pragma once
// Turning a point about an axis in space, as the scheme editor rotates nodes.

#include "display/geometry/vector_ops.h"

namespace display {

// Rotates p by angle (radians) about the axis through q1 and q2, turning the radial direction r
// towards r x (q2 - q1). Returns false and leaves p alone when q1 and q2 coincide.
bool RotateAboutAxis(const Vec3& q1, const Vec3& q2, double angle, Vec3& p);

}  // namespace display
