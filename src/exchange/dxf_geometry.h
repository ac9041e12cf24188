#pragma once
// The geometry of DXF entities: the plane coordinates of an entity's normal (the "arbitrary
// axis" rule), the placement of an inserted block, the points of a bulge arc and of an ellipse.

#include <vector>

#include "exchange/dxf_records.h"

namespace exchange {

// p -> axes[0] p.x + axes[1] p.y + axes[2] p.z + origin.
struct DxfTransform {
  display::Matrix3 axes = display::kIdentity;
  Vec3 origin;

  Vec3 Apply(const Vec3& p) const;
  // Without the translation, for directions.
  Vec3 ApplyLinear(const Vec3& v) const;
  // First `inner`, then this.
  DxfTransform After(const DxfTransform& inner) const;
};

// From the coordinates of the plane with that normal to world coordinates.
DxfTransform PlaneToWorld(const Vec3& normal);
// Block coordinates to the coordinates the INSERT stands in: less the base point, scaled,
// turned, moved to the insertion point, all in the INSERT's plane.
DxfTransform InsertTransform(const DxfEntity& insert, const Vec3& base);

// Appends the points after `a` up to and including `b` of the way from a to b: the straight
// line, or the bulge's arc in points no farther than `tolerance` from it.
void AppendBulge(const Vec3& a, const Vec3& b, double bulge, double tolerance, std::vector<Vec3>& out);

// 25 points along the ellipse from its start to its end parameter.
std::vector<Vec3> EllipseNodes(const DxfEntity& ellipse);

}  // namespace exchange
