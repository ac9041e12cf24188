/*
 * Drops world points onto the plane and turns window pixels into plane coordinates.
 */
#include "display/view/working_plane.h"

#include <cmath>

namespace display {
namespace {
// |N.D| up to this counts as a plane seen edge-on.
constexpr double kEdgeOn = 0.01;
}  // namespace

Vec3 WorkingPlane::ProjectOntoPlane(const Vec3& world) const {
  return world - Dot(world - origin, N()) * N();
}

Vec3 WorkingPlane::ScreenToPlane(const View& view, int sx, int sy, double c) const {
  const PlanarPoint uv = view.UnprojectPlanar(sx, sy);
  const Vec3 x0 = view.ViewToWorld({uv.u, uv.v, 0});
  const Vec3& d = view.matrix[2];
  const double l = Dot(N(), d);
  // Since N.d is l, the second form gives N.x1 = depth + c. Dividing by an l near 0 would throw
  // the point far away, hence the other form.
  const Vec3 x1 = std::abs(l) <= kEdgeOn ? x0 + Dot(x0 - origin, d) * d
                                         : x0 + ((depth + c - Dot(N(), x0)) / l) * d;
  return WorldToPlane(x1);
}

}  // namespace display
