#pragma once
// The plane points are entered on: an origin, a depth and three unit axes U, V and the normal
// N. Plane coordinates (a, b, c) are held in a Vec3 as (x, y, z).

#include "display/view/view.h"
#include "display/view/view_math.h"

namespace display {

struct WorkingPlane {
  Vec3 origin;
  double depth = 0;
  Matrix3 axes = kIdentity;  // rows U, V, N

  const Vec3& U() const { return axes[0]; }
  const Vec3& V() const { return axes[1]; }
  const Vec3& N() const { return axes[2]; }

  // O + a U + b V + c N.
  Vec3 PlaneToWorld(const Vec3& abc) const { return origin + ApplyTransposed(axes, abc); }
  // ((X - O).U, (X - O).V, (X - O).N).
  Vec3 WorldToPlane(const Vec3& world) const { return Apply(axes, world - origin); }
  // X - ((X - O).N) N.
  Vec3 ProjectOntoPlane(const Vec3& world) const;
  // The plane point under the window pixel at height c above the plane: where the viewing ray
  // meets the raised plane; with the plane seen edge-on, the pixel's point of depth 0 moved
  // along the viewing direction by its depth relative to the origin.
  Vec3 ScreenToPlane(const View& view, int sx, int sy, double c) const;
};

}  // namespace display
