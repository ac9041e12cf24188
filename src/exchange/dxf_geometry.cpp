#include "exchange/dxf_geometry.h"

#include <cmath>
#include <numbers>


namespace exchange {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Normals closer to Z than this take the world Y axis for their plane's X (the DXF rule).
constexpr double kArbitraryAxisLimit = 1.0 / 64;
constexpr int kEllipseNodes = 25;
// As many as an arc object is given at most.
constexpr int kMostBulgeChords = 300;

DxfVector Add(const DxfVector& a, const DxfVector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
DxfVector Scaled(const DxfVector& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
DxfVector Cross(const DxfVector& a, const DxfVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const DxfVector& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
DxfVector Unit(const DxfVector& a) {
  const double l = Length(a);
  return l > 0 ? Scaled(a, 1 / l) : a;
}

}  // namespace

DxfVector DxfTransform::Apply(const DxfVector& p) const { return Add(ApplyLinear(p), columns[3]); }

DxfVector DxfTransform::ApplyLinear(const DxfVector& v) const {
  return Add(Add(Scaled(columns[0], v.x), Scaled(columns[1], v.y)), Scaled(columns[2], v.z));
}

DxfTransform DxfTransform::After(const DxfTransform& inner) const {
  DxfTransform t;
  for (int i = 0; i < 3; ++i) t.columns[i] = ApplyLinear(inner.columns[i]);
  t.columns[3] = Apply(inner.columns[3]);
  return t;
}

DxfTransform PlaneToWorld(const DxfVector& normal) {
  const DxfVector n = Length(normal) > 0 ? Unit(normal) : kDxfUp;
  const DxfVector ax = std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit
                           ? Unit(Cross({0, 1, 0}, n))
                           : Unit(Cross({0, 0, 1}, n));
  DxfTransform t;
  t.columns[0] = ax;
  t.columns[1] = Unit(Cross(n, ax));
  t.columns[2] = n;
  return t;
}

DxfTransform InsertTransform(const DxfEntity& insert, const DxfVector& base) {
  const double c = std::cos(insert.rotation * kDegree), s = std::sin(insert.rotation * kDegree);
  DxfTransform local;
  local.columns[0] = {c * insert.scale.x, s * insert.scale.x, 0};
  local.columns[1] = {-s * insert.scale.y, c * insert.scale.y, 0};
  local.columns[2] = {0, 0, insert.scale.z};
  local.columns[3] = Add(insert.p1, Scaled(local.ApplyLinear(base), -1));
  return PlaneToWorld(insert.normal).After(local);
}

void AppendBulge(const DxfVector& a, const DxfVector& b, double bulge, double tolerance, std::vector<DxfVector>& out) {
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

std::vector<DxfVector> EllipseNodes(const DxfEntity& e) {
  double end = e.end;
  if (end < e.start) end += 2 * std::numbers::pi;
  const double a = Length(e.p2);
  const DxfVector u = Unit(e.p2);
  const DxfVector v = Cross(Length(e.normal) > 0 ? Unit(e.normal) : kDxfUp, u);
  const double b = a * e.radius;
  const double step = (end - e.start) / (kEllipseNodes - 1);
  std::vector<DxfVector> nodes;
  nodes.reserve(kEllipseNodes);
  for (int i = 0; i < kEllipseNodes; ++i) {
    const double t = e.start + i * step;
    nodes.push_back(Add(e.p1, Add(Scaled(u, a * std::cos(t)), Scaled(v, b * std::sin(t)))));
  }
  return nodes;
}

}  // namespace exchange
