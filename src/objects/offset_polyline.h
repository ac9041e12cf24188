#pragma once
// A plane polyline shifted sideways, for thick pen-plot lines and the offset curve chains.

#include <span>
#include <vector>

#include "display/geometry/plane_lines.h"

namespace objects {

// Every segment moved by d to its left (d < 0: to the right), neighbours joined where their
// moved lines cross. A polyline whose ends agree within 1e-4 is closed and stays closed.
// Segments without length are passed over; where two neighbouring segments are parallel the
// vertex moves along the normal of the one before it. The result has as many points as the
// input.
std::vector<display::PlanePoint> OffsetPolyline(std::span<const display::PlanePoint> points, float d);

}  // namespace objects
