#pragma once
// Lines, intersections and distances in a plane, as the picking, hatching and pen-plot code use
// them (usually in view coordinates).

namespace display {

struct PlanePoint {
  float x = 0, y = 0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// p x - q y + r = 0 holds on the line; (q, p) is the unit direction from the first point to the
// second and (-p, q) its left normal. Through two equal points: p = q = r = length = 0.
struct PlaneLine {
  double p = 0, q = 0, r = 0;
  double length = 0;
};

PlaneLine LineThrough(double x1, double y1, double x2, double y2);

// Where the line b y - a x = c crosses the line through (x1, y1) and (x2, y2); count is 1 when
// the crossing lies strictly inside the segment or an end point lies on the line with the other
// end on its positive side, so that summing counts over a closed outline gives a crossing
// parity. Parallel lines and degenerate segments give count 0 and no point.
struct LineCrossing {
  double x = 0, y = 0;
  int count = 0;
};

LineCrossing IntersectLineSegment(double a, double b, double c, double x1, double y1, double x2,
                                  double y2);

// Squared distance from (px, py) to the segment (x1, y1)-(x2, y2).
float SegmentDistance2(float px, float py, float x1, float y1, float x2, float y2);

}  // namespace display
