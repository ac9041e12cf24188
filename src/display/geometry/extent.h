#pragma once
// The rectangle that view coordinates of a picture's points cover.

#include "display/view/view.h"

namespace display {

// The extent of the one point.
ViewExtent ExtentStart(const View& view, const Vec3& world);
// Widens the extent to hold the point.
void ExtentAdd(const View& view, const Vec3& world, ViewExtent& extent);

}  // namespace display
