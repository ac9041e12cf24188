#pragma once
// The discriminant curve: the conic from a start point to an end point, tangent there to the
// lines towards an apex, whose fullness is set by the discriminant f (0.5 a parabola, less an
// ellipse arc, more a hyperbola arc).

#include "display/view/view_math.h"

namespace objects {

// The point at t (0 the start, 1 the end) by the shoulder-point construction in the triangle's
// plane; it passes through f apex + (1 - f) chord midpoint at t = 0.5. When the triangle is
// too flat for a plane, or a construction line has no crossing, the point on the chord.
display::Vec3 DiscriminantPoint(const display::Vec3& start, const display::Vec3& end,
                                const display::Vec3& apex, double f, double t);

}  // namespace objects
