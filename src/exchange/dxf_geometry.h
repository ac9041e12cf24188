#pragma once
// The geometry of DXF entities: the plane coordinates of an entity's normal (the "arbitrary
// axis" rule), the placement of an inserted block, the points of a bulge arc and of an ellipse.

#include <vector>

#include "exchange/dxf_records.h"

namespace exchange {

// p -> columns[0] p.x + columns[1] p.y + columns[2] p.z + columns[3].
struct DxfTransform {
  DxfVector columns[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};

  DxfVector Apply(const DxfVector& p) const;
  // Without the translation, for directions.
  DxfVector ApplyLinear(const DxfVector& v) const;
  // First `inner`, then this.
  DxfTransform After(const DxfTransform& inner) const;
};

// From the coordinates of the plane with that normal to world coordinates.
DxfTransform PlaneToWorld(const DxfVector& normal);
// Block coordinates to the coordinates the INSERT stands in: less the base point, scaled,
// turned, moved to the insertion point, all in the INSERT's plane.
DxfTransform InsertTransform(const DxfEntity& insert, const DxfVector& base);

// Appends the points after `a` up to and including `b` of the way from a to b: the straight
// line, or the bulge's arc in points no farther than `tolerance` from it.
void AppendBulge(const DxfVector& a, const DxfVector& b, double bulge, double tolerance, std::vector<DxfVector>& out);

// 25 points along the ellipse from its start to its end parameter.
std::vector<DxfVector> EllipseNodes(const DxfEntity& ellipse);

}  // namespace exchange
