#pragma once
// Arrows for loads and reactions, added to the shape being built.

#include "display/view/view_math.h"
#include "storage/paged_buffer.h"

namespace objects {

// The shaft from p1 to p2 and a head at p2 of a quarter of its length, made of two crossed
// strokes so that it shows from every side. The caller ends the shape.
void AddArrow(storage::PagedBuffer& buffer, const display::Vec3& p1, const display::Vec3& p2);

}  // namespace objects
