/*
 * Samples a spline curve into the points of one polyline. SampleSpline first asks PlanSamples for
 * the parameter values, then builds one evaluator, which prepares binomials or offset nodes once,
 * and calls it for each parameter. Bezier and discriminant curves run from 0 to 1 as a whole; the
 * other types number their spans from 1, so the integer part of the parameter picks the span and
 * the rest is the position in it. The evaluator does not check node counts itself and relies on
 * SampleSpline having done so.
 */
#include "objects/spline_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "display/geometry/plane_lines.h"
#include "objects/discriminant_curve.h"
#include "objects/offset_polyline.h"

namespace objects {
namespace {

using display::Vec3;
using Real = long double;

// Extended-precision sums over the single-precision nodes.
struct Sum {
  Real x = 0, y = 0, z = 0;
  void Add(Real k, const stack::Triple& p) {
    x += k * p.x;
    y += k * p.y;
    z += k * p.z;
  }
  Vec3 Result() const { return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)}; }
};

Vec3 Widened(const stack::Triple& p) { return {p.x, p.y, p.z}; }

// The span (or arc) s falls in, from 1, clamped to first..last, and where in it s lies.
struct Place {
  std::size_t index = 1;
  Real within = 0;
};

// With spans 1..3, s = 2.25 gives span 2 and 0.25. The clamp makes s = 4 span 3 with 1.0, which is
// how the final parameter reaches the end of the last span instead of a span that does not exist.
// first must not exceed last.
Place Locate(Real s, std::size_t first, std::size_t last) {
  const Real whole = std::clamp(std::trunc(s), static_cast<Real>(first), static_cast<Real>(last));
  return {static_cast<std::size_t>(whole), s - whole};
}

Vec3 Between(double lambda, const Vec3& a, const Vec3& b) { return (1 - lambda) * a + lambda * b; }

}  // namespace

SamplePlan PlanSamples(CurveType type, std::int64_t nodes, std::int64_t pointsPerSpan) {
  SamplePlan plan;
  std::int64_t spans = 0;
  switch (type) {
    case CurveType::kCubic:
    case CurveType::kBlended:
      spans = nodes - 1;
      plan.final = static_cast<Real>(nodes);
      break;
    case CurveType::kOpenChain:
      // An arc bends around an inner node, so n nodes carry n - 2 arcs, numbered 1..n - 2, and the
      // last one ends at n - 1.
      spans = nodes - 2;
      plan.final = static_cast<Real>(nodes - 1);
      break;
    case CurveType::kClosedChain:
      // Going round, there are as many arcs as nodes; the last one ends at n + 1, where the first
      // begins.
      spans = nodes;
      plan.final = static_cast<Real>(nodes + 1);
      break;
    case CurveType::kBezier:
    case CurveType::kDiscriminant: {
      // Two points are the least that make a line, and they keep m - 1 from being zero in the
      // division below.
      const std::int64_t m = std::max<std::int64_t>(pointsPerSpan, 2);
      plan.steps = m - 1;
      plan.step = 1 / static_cast<Real>(m - 1);
      plan.final = 1;
      return plan;
    }
  }
  // The m points lie strictly inside a span, which makes m + 1 steps for it. For a cubic with 4
  // nodes and m = 4 that is 15 steps of 0.2 from 1, then the final point at 4.
  plan.steps = std::max<std::int64_t>((pointsPerSpan + 1) * spans, 1);
  plan.step = 1 / static_cast<Real>(pointsPerSpan + 1);
  plan.start = 1;
  return plan;
}

// The curve is held by reference, so it must outlive the evaluator.
SplineEvaluator::SplineEvaluator(const SplineCurve& curve) : curve_(curve) {
  if (curve.type == CurveType::kBezier) {
    const std::size_t d = curve.nodes.empty() ? 0 : curve.nodes.size() - 1;
    binomial_.assign(d + 1, 1);
    // Each binomial comes from the one before it: for d = 3 the row is 1, then 1 * 3 / 1 = 3, 3 *
    // 2 / 2 = 3 and 3 * 1 / 3 = 1.
    for (std::size_t j = 1; j <= d; ++j) binomial_[j] = binomial_[j - 1] * static_cast<Real>(d - j + 1) / j;
  }
  const bool closed = curve.type == CurveType::kClosedChain;
  if (!closed && curve.type != CurveType::kOpenChain) return;
  std::vector<display::PlanePoint> plane;
  for (const stack::Triple& p : curve.nodes) plane.push_back({p.x, p.y});
  // Repeating the first node makes the side from the last node back to the first part of the
  // polyline that is offset.
  if (closed && !plane.empty()) plane.push_back(plane.front());
  const std::vector<display::PlanePoint> moved = OffsetPolyline(plane, curve.extra);
  offset_.resize(curve.nodes.size() + 1);
  // The offset works in the x, y plane and z comes from the node unchanged. Index 0 stays unused,
  // so node numbers match the arc numbers, which also start at 1.
  for (std::size_t i = 0; i < curve.nodes.size(); ++i)
    offset_[i + 1] = {moved[i].x, moved[i].y, curve.nodes[i].z};
}

Vec3 SplineEvaluator::Point(long double s) const {
  switch (curve_.type) {
    case CurveType::kCubic: return Cubic(s);
    case CurveType::kBezier: return Bezier(s);
    case CurveType::kDiscriminant:
      // The nodes are stored as start, apex, end, but DiscriminantPoint takes the apex third,
      // hence the order 0, 2, 1.
      return DiscriminantPoint(Widened(curve_.nodes[0]), Widened(curve_.nodes[2]), Widened(curve_.nodes[1]),
                               curve_.extra, static_cast<double>(s));
    case CurveType::kOpenChain: return OpenChain(s);
    case CurveType::kClosedChain: return ClosedChain(s);
    case CurveType::kBlended: return Blended(s);
  }
  return {};
}

// Hermite span between nodes k and k + 1, its tangents scaled by the chord.
Vec3 SplineEvaluator::Cubic(long double s) const {
  const Place place = Locate(s, 1, curve_.nodes.size() - 1);
  const stack::Triple& p = curve_.nodes[place.index - 1];
  const stack::Triple& q = curve_.nodes[place.index];
  const Real dx = Real(q.x) - p.x, dy = Real(q.y) - p.y, dz = Real(q.z) - p.z;
  const Real chord = std::sqrt(dx * dx + dy * dy + dz * dz);
  const Real u = place.within;
  Sum sum;
  // At u = 0 only p has weight and at u = 1 only q, so the curve passes through its nodes. Halfway
  // the weights are 0.5, 0.5, chord / 8 and -chord / 8. Coincident nodes make the chord 0 and drop
  // the tangents.
  sum.Add((1 + 2 * u) * (1 - u) * (1 - u), p);
  sum.Add((3 - 2 * u) * u * u, q);
  sum.Add(chord * u * (1 - u) * (1 - u), curve_.seconds[place.index - 1]);
  sum.Add(chord * u * u * (u - 1), curve_.seconds[place.index]);
  return sum.Result();
}

// The Bernstein sum of any degree: binomials in extended precision stay finite up to the
// largest node count a record can carry, and the powers of s and 1 - s are at most 1.
Vec3 SplineEvaluator::Bezier(long double s) const {
  const std::size_t n = curve_.nodes.size();
  std::vector<Real> rest(n);  // (1 - s)^(d - j)
  rest[n - 1] = 1;
  // Filled from the back to avoid calls to a power function. For three nodes and s = 0.5 it holds
  // 0.25, 0.5, 1, and the weights in the sum become 0.25, 0.5, 0.25.
  for (std::size_t j = n - 1; j-- > 0;) rest[j] = rest[j + 1] * (1 - s);
  Sum sum;
  Real power = 1;  // s^j
  for (std::size_t j = 0; j < n; ++j, power *= s) sum.Add(binomial_[j] * power * rest[j], curve_.nodes[j]);
  return sum.Result();
}

Vec3 SplineEvaluator::OpenChain(long double s) const {
  const std::size_t n = curve_.nodes.size();
  const Place place = Locate(s, 1, n - 2);
  const std::size_t q = place.index;
  // Junction i lies on the side from node i to node i + 1, at the fraction stored with node i.
  // Neighbouring arcs use the same junction, so they meet there.
  const auto junction = [&](std::size_t i) {
    return Between(curve_.seconds[i - 1].y, offset_[i], offset_[i + 1]);
  };
  // The chain's outer ends are the end nodes themselves. With 4 nodes, arc 1 runs from node 1 to
  // junction 2 around node 2, and arc 2 from junction 2 to node 4 around node 3.
  const Vec3 start = q == 1 ? offset_[1] : junction(q);
  const Vec3 end = q + 2 == n ? offset_[n] : junction(q + 1);
  return DiscriminantPoint(start, end, offset_[q + 1], curve_.seconds[q - 1].x,
                           static_cast<double>(place.within));
}

Vec3 SplineEvaluator::ClosedChain(long double s) const {
  const std::size_t n = curve_.nodes.size();
  const Place place = Locate(s, 1, n);
  const std::size_t q = place.index;
  // Node numbers wrap past n. With 4 nodes, arc 4 has r = 1 and a = 2: it starts on the side from
  // 4 to 1, bends around node 1 and ends on the side from 1 to 2.
  const std::size_t r = q + 1 > n ? q + 1 - n : q + 1;
  const std::size_t a = q + 2 > n ? q + 2 - n : q + 2;
  const Vec3 start = Between(curve_.seconds[q - 1].y, offset_[q], offset_[r]);
  const Vec3 end = Between(curve_.seconds[r - 1].y, offset_[r], offset_[a]);
  return DiscriminantPoint(start, end, offset_[r], curve_.seconds[q - 1].x,
                           static_cast<double>(place.within));
}

// The two neighbours' weights are not normalised: the curve swells beyond the chord.
Vec3 SplineEvaluator::Blended(long double s) const {
  const Place place = Locate(s, 1, curve_.nodes.size() - 1);
  const Real u = place.within, w = u - 1;
  Sum sum;
  // At either end one weight is 1 and the other 0, so the nodes are met. At u = 0.5 both are 0.75
  // * 0.75 = 0.5625, together 1.125.
  sum.Add((1 - u * u) * (1 - u * u), curve_.nodes[place.index - 1]);
  sum.Add((1 - w * w) * (1 - w * w), curve_.nodes[place.index]);
  return sum.Result();
}

std::vector<Vec3> SampleSpline(const SplineCurve& curve) {
  if (static_cast<std::int32_t>(curve.nodes.size()) < LeastNodes(curve.type) ||
      (HasSeconds(curve.type) && curve.seconds.size() < curve.nodes.size()))
    return {};
  const SamplePlan plan = PlanSamples(curve.type, static_cast<std::int64_t>(curve.nodes.size()),
                                      curve.pointsPerSpan);
  const SplineEvaluator evaluator(curve);
  std::vector<Vec3> points;
  points.reserve(static_cast<std::size_t>(plan.PointCount()));
  long double s = plan.start;
  // Adding the step repeatedly gathers rounding error, so the end point is evaluated at the exact
  // final parameter and not at the last sum.
  for (std::int64_t i = 0; i < plan.steps; ++i, s += plan.step) points.push_back(evaluator.Point(s));
  points.push_back(evaluator.Point(plan.final));
  return points;
}

}  // namespace objects
