/*
 * Finds one point of a conic by crossing straight lines. DiscriminantPoint turns the three space
 * points into plane coordinates with the start as origin, does the construction there and maps the
 * crossing back into space.
 */
#include "objects/discriminant_curve.h"

#include <cmath>
#include <optional>

#include "display/geometry/plane_lines.h"
#include "display/geometry/vector_ops.h"

namespace objects {
namespace {

using display::PlaneLine;
using display::Vec3;

// Below this sine of the angle at the start the triangle gives no plane to work in.
constexpr double kFlat = 0.01;

struct Flat {
  double x = 0, y = 0;
};

Flat Mix(double k, const Flat& a, const Flat& b) { return {k * a.x + (1 - k) * b.x, k * a.y + (1 - k) * b.y}; }

PlaneLine Through(const Flat& a, const Flat& b) { return display::LineThrough(a.x, a.y, b.x, b.y); }

// Where two lines p x - q y + r = 0 cross; none when their determinant is zero.
std::optional<Flat> Crossing(const PlaneLine& a, const PlaneLine& b) {
  // Only an exact zero counts as parallel, so nearly parallel lines still give a crossing.
  const double det = a.q * b.p - a.p * b.q;
  if (det == 0) return std::nullopt;
  return Flat{(a.r * b.q - a.q * b.r) / det, (b.p * a.r - a.p * b.r) / det};
}

}  // namespace

Vec3 DiscriminantPoint(const Vec3& start, const Vec3& end, const Vec3& apex, double f, double t) {
  if (t == 0) return start;
  if (t == 1) return end;
  const Vec3 chord = t * end + (1 - t) * start;

  const Vec3 u = display::UnitCopy(end - start).direction;
  const Vec3 w = display::UnitCopy(apex - start).direction;
  Vec3 normal = display::Cross(u, w);
  if (display::ToUnit(normal) < kFlat) return chord;
  // v is at right angles to u on the apex's side of the chord, so the apex gets a positive y.
  const Vec3 v = display::Cross(normal, u);

  const auto flat = [&](const Vec3& p) { return Flat{Dot(p - start, u), Dot(p - start, v)}; };
  const Flat a = flat(start), e = flat(end), tau = flat(apex);
  const Flat middle = Mix(0.5, a, e);
  const Flat shoulder = Mix(f, tau, middle);
  const Flat along = Mix(t, e, a);

  // At t = 0.5 this line runs through the shoulder, so p1, p2 and the result all fall on it: start
  // (0, 0), end (2, 0), apex (1, 2) and f = 0.5 give (1, 1).
  const PlaneLine towardsApex = Through(along, tau);
  const auto p1 = Crossing(Through(shoulder, a), towardsApex);
  const auto p2 = Crossing(Through(shoulder, e), towardsApex);
  if (!p1 || !p2) return chord;
  const auto point = Crossing(Through(*p2, a), Through(*p1, e));
  if (!point) return chord;
  return start + point->x * u + point->y * v;
}

}  // namespace objects
