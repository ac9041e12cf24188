/*
 * Grows a rectangle in view coordinates from a first real point.
 */
#include "display/geometry/extent.h"

namespace display {

ViewExtent ExtentStart(const View& view, const Vec3& world) {
  const Vec3 p = view.ViewCoordinates(world);
  return {p.x, p.y, p.x, p.y};
}

void ExtentAdd(const View& view, const Vec3& world, ViewExtent& e) {
  const Vec3 p = view.ViewCoordinates(world);
  // One point cannot pass both sides, since umin <= umax holds from ExtentStart on.
  if (p.x < e.umin)
    e.umin = p.x;
  else if (p.x > e.umax)
    e.umax = p.x;
  if (p.y < e.vmin)
    e.vmin = p.y;
  else if (p.y > e.vmax)
    e.vmax = p.y;
}

}  // namespace display
