#include "objects/offset_polyline.h"

#include <cmath>
#include <optional>

namespace objects {
namespace {

using display::PlaneLine;
using display::PlanePoint;

// Below this sine of the angle between two directions the crossing of their lines is noise.
constexpr double kParallel = 1e-9;
constexpr float kClosedTolerance = 1e-4f;

bool Agree(const PlanePoint& a, const PlanePoint& b) {
  return std::fabs(a.x - b.x) <= kClosedTolerance && std::fabs(a.y - b.y) <= kClosedTolerance;
}

bool HasDirection(const PlaneLine& line) { return line.length > 0; }

PlanePoint Shifted(const PlanePoint& point, const PlaneLine& line, double d) {
  return {static_cast<float>(point.x - d * line.p), static_cast<float>(point.y + d * line.q)};
}

// The crossing of the two lines after each was moved by d to its left.
std::optional<PlanePoint> Crossing(const PlaneLine& a, const PlaneLine& b, double d) {
  const double det = a.q * b.p - a.p * b.q;
  if (std::fabs(det) < kParallel) return std::nullopt;
  const double ra = a.r + d, rb = b.r + d;
  return PlanePoint{static_cast<float>((ra * b.q - a.q * rb) / det),
                    static_cast<float>((b.p * ra - a.p * rb) / det)};
}

class Offsetter {
 public:
  Offsetter(std::span<const PlanePoint> points, double d) : points_(points), d_(d) {
    const std::size_t n = points.empty() ? 0 : points.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
      lines_.push_back(display::LineThrough(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y));
    // The nearest segment with a length at or before, and at or after, each segment.
    before_.resize(n);
    after_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      before_[i] = HasDirection(lines_[i]) ? std::optional(i) : i > 0 ? before_[i - 1] : std::nullopt;
    for (std::size_t i = n; i-- > 0;)
      after_[i] = HasDirection(lines_[i]) ? std::optional(i) : i + 1 < n ? after_[i + 1] : std::nullopt;
  }

  std::vector<PlanePoint> Run() const {
    std::vector<PlanePoint> out(points_.begin(), points_.end());
    if (lines_.empty()) return out;
    const std::size_t last = points_.size() - 1;
    const bool closed = Agree(points_.front(), points_.back());
    out.front() = Join(0, closed ? ClosingSegment() : std::nullopt, after_.front());
    for (std::size_t i = 1; i < last; ++i) out[i] = Join(i, before_[i - 1], after_[i]);
    out.back() = closed ? out.front() : Join(last, before_.back(), std::nullopt);
    return out;
  }

 private:
  using Index = std::optional<std::size_t>;

  // Point i where the moved segments before and after it cross; moved along one of them when
  // only one exists or they are parallel.
  PlanePoint Join(std::size_t i, Index before, Index after) const {
    if (before && after) {
      if (auto crossing = Crossing(lines_[*before], lines_[*after], d_)) return *crossing;
    }
    if (before) return Shifted(points_[i], lines_[*before], d_);
    if (after) return Shifted(points_[i], lines_[*after], d_);
    return points_[i];
  }

  // The last segment with a length that leaves a point other than the first.
  Index ClosingSegment() const {
    for (std::size_t k = lines_.size(); k-- > 0;)
      if (HasDirection(lines_[k]) && !Agree(points_[k], points_.front())) return k;
    return std::nullopt;
  }

  std::span<const PlanePoint> points_;
  double d_;
  std::vector<PlaneLine> lines_;
  std::vector<Index> before_, after_;
};

}  // namespace

std::vector<PlanePoint> OffsetPolyline(std::span<const PlanePoint> points, float d) {
  return Offsetter(points, d).Run();
}

}  // namespace objects
