#include "exchange/dxf_geometry.h"

#include <cmath>
#include <numbers>

#include "display/geometry/vector_ops.h"

namespace exchange {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Normals closer to Z than this take the world Y axis for their plane's X (the DXF rule).
constexpr double kArbitraryAxisLimit = 1.0 / 64;
constexpr int kEllipseNodes = 25;
// As many as an arc object is given at most.
constexpr int kMostBulgeChords = 300;

// A zero normal stands for the default one.
Vec3 UnitNormal(const Vec3& normal) {
  const display::UnitVector n = display::UnitCopy(normal);
  return n.length > 0 ? n.direction : kDxfUp;
}

}  // namespace

Vec3 DxfTransform::Apply(const Vec3& p) const { return ApplyLinear(p) + origin; }

Vec3 DxfTransform::ApplyLinear(const Vec3& v) const { return display::ApplyTransposed(axes, v); }

DxfTransform DxfTransform::After(const DxfTransform& inner) const {
  DxfTransform t;
  for (int i = 0; i < 3; ++i) t.axes[i] = ApplyLinear(inner.axes[i]);
  t.origin = Apply(inner.origin);
  return t;
}

DxfTransform PlaneToWorld(const Vec3& normal) {
  const Vec3 n = UnitNormal(normal);
  const Vec3 ax = std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit
                      ? display::UnitCross({0, 1, 0}, n).direction
                      : display::UnitCross({0, 0, 1}, n).direction;
  DxfTransform t;
  t.axes = {ax, display::UnitCross(n, ax).direction, n};
  return t;
}

DxfTransform InsertTransform(const DxfEntity& insert, const Vec3& base) {
  const double c = std::cos(insert.rotation * kDegree), s = std::sin(insert.rotation * kDegree);
  DxfTransform local;
  local.axes = {Vec3{c * insert.scale.x, s * insert.scale.x, 0}, Vec3{-s * insert.scale.y, c * insert.scale.y, 0},
                Vec3{0, 0, insert.scale.z}};
  local.origin = insert.p1 - local.ApplyLinear(base);
  return PlaneToWorld(insert.normal).After(local);
}

void AppendBulge(const Vec3& a, const Vec3& b, double bulge, double tolerance, std::vector<Vec3>& out) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double chord = std::hypot(dx, dy);
  if (bulge == 0 || chord == 0) {
    out.push_back(b);
    return;
  }
  // The centre lies off the chord's middle along its left normal; 4 atan(b) is the turn.
  const double k = (1 - bulge * bulge) / (4 * bulge);
  const double cx = (a.x + b.x) / 2 - dy * k, cy = (a.y + b.y) / 2 + dx * k;
  const double sweep = 4 * std::atan(bulge);
  const double radius = std::hypot(a.x - cx, a.y - cy);
  const double start = std::atan2(a.y - cy, a.x - cx);
  // Chords of turn sqrt(8 tolerance / radius) stay within the tolerance of the arc.
  const double chords = std::ceil(std::fabs(sweep) * std::sqrt(radius / (8 * tolerance)));
  const int n = chords >= 1 && chords < kMostBulgeChords ? static_cast<int>(chords) : kMostBulgeChords;
  for (int i = 1; i < n; ++i) {
    const double t = start + sweep * i / n;
    out.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t), a.z + (b.z - a.z) * i / n});
  }
  out.push_back(b);
}

std::vector<Vec3> EllipseNodes(const DxfEntity& e) {
  double end = e.end;
  if (end < e.start) end += 2 * std::numbers::pi;
  const display::UnitVector major = display::UnitCopy(e.p2);
  const double a = major.length;
  const Vec3& u = major.direction;
  const Vec3 v = display::Cross(UnitNormal(e.normal), u);
  const double b = a * e.radius;
  const double step = (end - e.start) / (kEllipseNodes - 1);
  std::vector<Vec3> nodes;
  nodes.reserve(kEllipseNodes);
  for (int i = 0; i < kEllipseNodes; ++i) {
    const double t = e.start + i * step;
    nodes.push_back(e.p1 + ((a * std::cos(t)) * u + (b * std::sin(t)) * v));
  }
  return nodes;
}

}  // namespace exchange
