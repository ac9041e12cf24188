#pragma once
// Points of a spline record's curve: the curve point at a parameter, and the sampling that gives
// the record's one polyline.

#include <cstdint>
#include <vector>

#include "display/view/view_math.h"
#include "objects/spline_record.h"

namespace objects {

// The parameters the sampling visits: start, start + step, ... (steps of them), then final.
struct SamplePlan {
  std::int64_t steps = 1;
  long double start = 0;
  long double step = 0;
  long double final = 0;
  std::int64_t PointCount() const { return steps + 1; }
};

// For span types the points per span must not be negative (ReadSplineCells sees to it).
SamplePlan PlanSamples(CurveType type, std::int64_t nodes, std::int64_t pointsPerSpan);

// A curve ready for evaluation: the chains' nodes are offset once here.
class SplineEvaluator {
 public:
  explicit SplineEvaluator(const SplineCurve& curve);
  // Spans and arcs are numbered from 1; s beyond the ends extends the first or last one.
  display::Vec3 Point(long double s) const;

 private:
  display::Vec3 Cubic(long double s) const;
  display::Vec3 Bezier(long double s) const;
  display::Vec3 OpenChain(long double s) const;
  display::Vec3 ClosedChain(long double s) const;
  display::Vec3 Blended(long double s) const;

  const SplineCurve& curve_;
  std::vector<long double> binomial_;  // Bezier: C(n - 1, j)
  std::vector<display::Vec3> offset_;  // chains: the nodes moved sideways, from index 1
};

// The record's polyline, plan.PointCount() points; none for a curve with too few nodes or
// without its second triples.
std::vector<display::Vec3> SampleSpline(const SplineCurve& curve);

}  // namespace objects
