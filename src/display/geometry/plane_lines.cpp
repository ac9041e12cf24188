/*
 * Computes lines, crossings and squared distances; crossings take their unit direction from
 * LineThrough, while distances use the raw differences and need no root.
 */
#include "display/geometry/plane_lines.h"

#include <algorithm>
#include <cmath>

namespace display {

PlaneLine LineThrough(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return {};
  return {dy / length, dx / length, (y1 * dx - x1 * dy) / length, length};
}

LineCrossing IntersectLineSegment(double a, double b, double c, double x1, double y1, double x2,
                                  double y2) {
  const PlaneLine second = LineThrough(x1, y1, x2, y2);
  const double w = second.p * b - second.q * a;
  // Zero for parallel lines, and for a segment of no length too, since its p and q are 0.
  if (w == 0) return {};
  LineCrossing crossing;
  crossing.x = (second.q * c - b * second.r) / w;
  crossing.y = (second.p * c - a * second.r) / w;
  const auto along = [&](double x, double y) { return x * second.q + y * second.p; };
  const double s = along(crossing.x, crossing.y);
  if (along(x1, y1) < s && s < along(x2, y2)) ++crossing.count;
  // A vertex on the line counts once if its neighbours lie on opposite sides, and twice or not at
  // all if both lie on one side, which keeps the parity.
  const double d1 = b * y1 - a * x1 - c;
  const double d2 = b * y2 - a * x2 - c;
  if ((d1 == 0 && d2 > 0) || (d2 == 0 && d1 > 0)) ++crossing.count;
  return crossing;
}

float SegmentDistance2(float px, float py, float x1, float y1, float x2, float y2) {
  const long double ex = static_cast<long double>(x2) - x1;
  const long double ey = static_cast<long double>(y2) - y1;
  const long double g = ex * ex + ey * ey;
  const auto squared = [&](long double x, long double y) {
    return (x - px) * (x - px) + (y - py) * (y - py);
  };
  const long double toFirst = squared(x1, y1);
  long double d2 = toFirst;
  if (g > 0) {
    const long double cross = ey * (x1 - px) - ex * (y1 - py);
    d2 = cross * cross / g;
  }
  const bool before = ex * (x1 - px) + ey * (y1 - py) > 0;
  const bool after = ex * (x2 - px) + ey * (y2 - py) < 0;
  // Beyond an end the nearer end decides: from (5, 0) to (0, 0)-(3, 0) the result is min(25, 4) =
  // 4, not the line's 0.
  if (before || after) d2 = std::min(toFirst, squared(x2, y2));
  return static_cast<float>(d2);
}

}  // namespace display
