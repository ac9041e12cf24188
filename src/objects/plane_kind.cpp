// Planes and hatchings: a rectangle with its origin and normal, or, with contour objects,
// parallel lines across the inside of the contours in the plane. Both are stored.

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/geometry/plane_lines.h"
#include "display/geometry/vector_ops.h"
#include "objects/kinds.h"

namespace objects {
namespace {

using display::Vec3;

constexpr std::int32_t kPlaneReals = 13;
constexpr double kDegreesPerRadian = 57.295779;
// Every hatch line adds two points at least.
constexpr double kMaxHatchLines = storage::kMaxShapePoints / 2;
// Hatchings among the contours of hatchings, at most this deep.
constexpr std::size_t kMaxNesting = 8;

// a and b are half the side lengths along u and v; step and angle, the latter in degrees, matter
// to hatchings.
struct PlaneFrame {
  Vec3 origin, u, v;
  double a = 0, b = 0, step = 0, angle = 0;
};

// The 13 reals are origin, u and v, then a, b, step and angle. A shorter record gives false and
// leaves f alone.
bool ReadPlane(ObjectStore& store, std::int32_t address, PlaneFrame& f) {
  const std::vector<float> c = store.GetReals(address, kPlaneReals);
  if (c.size() < kPlaneReals) return false;
  f = {{c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {c[6], c[7], c[8]}, c[9], c[10], c[11], c[12]};
  return true;
}

void AddPoint(storage::PagedBuffer& buffer, const Vec3& p) {
  buffer.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

void GeneratePlane(storage::PagedBuffer& buffer, const PlaneFrame& f) {
  const Vec3 n = display::Cross(f.u, f.v);
  const Vec3 u = f.a * f.u, v = f.b * f.v;
  buffer.StartPolyline();
  AddPoint(buffer, f.origin);
  buffer.StartPolyline();
  AddPoint(buffer, f.origin);
  AddPoint(buffer, f.origin + (f.a / 2) * n);
  // Each row gives the signs of u and v at both ends of a side. With a = 3 and b = 2 the first
  // runs from (-3, 2) to (3, 2) in the plane.
  constexpr int kEdges[4][4] = {{-1, 1, 1, 1}, {-1, -1, 1, -1}, {-1, -1, -1, 1}, {1, -1, 1, 1}};
  for (const auto& e : kEdges) {
    buffer.StartPolyline();
    AddPoint(buffer, f.origin + e[0] * u + e[1] * v);
    AddPoint(buffer, f.origin + e[2] * u + e[3] * v);
  }
  buffer.EndShape();
}

// A contour as segments between consecutive points (pieces: between points 1-2, 3-4, ...).
using Segments = std::vector<std::pair<Vec3, Vec3>>;

// A section ends just before the next one starts, so section i is read together with i + 1; a
// negative start marks pieces. Starts of 1 and 5 mean points 1 to 4: three segments as a polyline,
// two as pieces.
void TakeShapeSegments(storage::PagedBuffer& buffer, Segments& out) {
  for (std::int16_t i = 1; i <= buffer.SegmentCount(); ++i) {
    storage::Segment here, next;
    if (!buffer.GetSegment(i, here) || !buffer.GetSegment(static_cast<std::int16_t>(i + 1), next)) continue;
    const int first = std::abs(here.first);
    const int last = std::min(std::abs(static_cast<int>(next.first)) - 1, static_cast<int>(buffer.PointCount()));
    const bool pieces = here.first < 0;
    stack::Triple a, b;
    for (int k = first; k < last; k += pieces ? 2 : 1) {
      if (!buffer.GetPoint(static_cast<std::int16_t>(k), a) || !buffer.GetPoint(static_cast<std::int16_t>(k + 1), b))
        break;
      out.push_back({{a.x, a.y, a.z}, {b.x, b.y, b.z}});
    }
  }
}

std::vector<Vec3> HatchLines(ObjectStore& store, std::int32_t address, std::vector<std::int32_t>& active);

// The contours' segments; a hatching among them gives its own lines, unless it is on the way
// that led here (a hatching naming itself or a cycle of them).
Segments ContourSegments(ObjectStore& store, std::int32_t address, std::vector<std::int32_t>& active) {
  Segments segments;
  for (const ObjectNumber number : store.GetIntParams(address)) {
    const std::int32_t contour = store.FindObject(number);
    if (contour == 0 || std::find(active.begin(), active.end(), contour) != active.end()) continue;
    const ObjectHeader h = store.LoadHeader(contour);
    storage::PagedBuffer& buffer = store.Buffer();
    buffer.BeginShape();
    if (h.attributes.kind == kPlaneKind && h.p > 0) {
      const std::vector<Vec3> lines = HatchLines(store, contour, active);
      for (std::size_t i = 0; i + 1 < lines.size(); i += 2) segments.push_back({lines[i], lines[i + 1]});
      continue;
    }
    store.Kinds()[h.attributes.kind].generate(store, contour);
    TakeShapeSegments(buffer, segments);
  }
  return segments;
}

// The hatch segments of a hatching, as pairs of points.
std::vector<Vec3> HatchLines(ObjectStore& store, std::int32_t address, std::vector<std::int32_t>& active) {
  PlaneFrame f;
  if (!ReadPlane(store, address, f) || active.size() >= kMaxNesting) return {};
  // active is the path from the outermost hatching to this one, not a list of all visited: after
  // the pop, another branch may use this hatching again.
  active.push_back(address);
  const Segments contour = ContourSegments(store, address, active);
  active.pop_back();
  if (contour.empty()) return {};

  const Vec3 n = display::Cross(f.u, f.v);
  // Hatch lines run along (g, s) in plane coordinates, and w below is the distance across them,
  // equal to y at angle 0.
  const double s = std::sin(f.angle / kDegreesPerRadian), g = std::cos(f.angle / kDegreesPerRadian);
  struct Planar {
    double x, y;
  };
  // Drops the part along n, then measures along u and v. A point of the plane comes back unchanged
  // through origin + x * u + y * v only when u and v are perpendicular unit vectors.
  auto planar = [&](const Vec3& p) {
    const Vec3 d = p - f.origin;
    const Vec3 on = d - Dot(d, n) * n;
    return Planar{Dot(on, f.u), Dot(on, f.v)};
  };
  std::vector<std::pair<Planar, Planar>> flat;
  flat.reserve(contour.size());
  double wmin = INFINITY, wmax = -INFINITY;
  for (const auto& [a, b] : contour) {
    const Planar pa = planar(a), pb = planar(b);
    flat.push_back({pa, pb});
    for (const Planar& q : {pa, pb}) {
      const double w = -q.x * s + q.y * g;
      wmin = std::min(wmin, w);
      wmax = std::max(wmax, w);
    }
  }
  const double range = wmax - wmin;
  double h = std::fabs(f.step);
  // A step of 0 ends as one line across the middle: h = range gives two positions, half the range
  // before wmin and half the range after it.
  if (h == 0) h = range;
  // Tested before the cast below: the negated comparison also catches NaN, and the quotient bounds
  // the number of lines.
  if (!(h > 0) || !std::isfinite(range) || range / h > kMaxHatchLines) return {};
  // The lines are centred on the range. With range 10 and h = 3 the count goes from 5 to 4, w0 is
  // wmin - 1, and the lines lie at -1, 2, 5 and 8 from wmin, leaving 2 at either edge.
  long lines = static_cast<long>(range / h) + 2;
  if (h * static_cast<double>(lines) > range + h) --lines;
  lines = std::max(lines, 1L);
  const double w0 = wmin + (range - h * static_cast<double>(lines)) / 2;

  std::vector<Vec3> out;
  std::vector<Planar> hits;
  for (long j = 0; j < lines; ++j) {
    const double w = w0 + static_cast<double>(j) * h;
    hits.clear();
    for (const auto& [a, b] : flat) {
      const display::LineCrossing c = display::IntersectLineSegment(s, g, w, a.x, a.y, b.x, b.y);
      if (c.count == 1) hits.push_back({c.x, c.y});
    }
    if (hits.size() < 2) continue;
    // Sorted along the line, the hits are joined in pairs: hits at 1, 4, 6 and 9 give lines from 1
    // to 4 and from 6 to 9, with the gap between left blank. An odd last hit is dropped.
    std::sort(hits.begin(), hits.end(),
              [&](const Planar& p, const Planar& q) { return p.x * g + p.y * s < q.x * g + q.y * s; });
    for (std::size_t i = 0; i + 1 < hits.size(); i += 2)
      for (const Planar& q : {hits[i], hits[i + 1]}) {
        // A full shape ends the hatching; the lines made so far are kept.
        if (out.size() >= static_cast<std::size_t>(storage::kMaxShapePoints)) return out;
        out.push_back(f.origin + q.x * f.u + q.y * f.v);
      }
  }
  return out;
}

// The integers of a record are its contours' numbers, so a record with none is a plain plane.
void GeneratePlaneOrHatching(ObjectStore& store, std::int32_t address) {
  const ObjectHeader h = store.LoadHeader(address);
  storage::PagedBuffer& buffer = store.Buffer();
  if (h.p == 0) {
    PlaneFrame f;
    if (ReadPlane(store, address, f)) GeneratePlane(buffer, f);
    return;
  }
  std::vector<std::int32_t> active;
  const std::vector<Vec3> lines = HatchLines(store, address, active);
  // Generating the contours used this same buffer, so the hatching's own shape is begun only after
  // its lines are known.
  buffer.BeginShape();
  if (lines.empty()) return;
  buffer.StartPieces();
  for (const Vec3& p : lines) AddPoint(buffer, p);
  buffer.EndShape();
}

}  // namespace

void RegisterPlaneKind(KindTable& kinds) { kinds.Register(kPlaneKind, {"PLS", true, GeneratePlaneOrHatching, {}, ExactReals(kPlaneReals, "плоскости или штриховки")}); }

}  // namespace objects
