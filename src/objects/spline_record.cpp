/*
 * Turns a spline curve into the flat row of floats its record holds, and turns such a row back
 * into a curve after checking it. The predicates on the curve type fix the layout, and the cell
 * count, the writer and the reader share them, so a new type or field has to agree in all three.
 * The reader tests the cells in an order where a later step leans on the earlier ones: type, node
 * count, total length, points per span, number of points. The first failure ends the reading with
 * a message and no curve.
 */
#include "objects/spline_record.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "objects/spline_sampling.h"
#include "storage/paged_buffer.h"

namespace objects {
namespace {

constexpr std::size_t kHead = 3;  // n, type, m
constexpr float kLargestCount = 32767;

// Without a precision to_chars gives the shortest text that reads back as the same float, which
// fits well within 32 characters.
std::string Shown(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::int32_t Rounded(float value) { return static_cast<std::int32_t>(std::round(value)); }

bool DividesSpans(CurveType type) { return type != CurveType::kBezier && type != CurveType::kDiscriminant; }

stack::Triple TripleAt(std::span<const float> cells, std::size_t at) {
  return {cells[at], cells[at + 1], cells[at + 2]};
}

}  // namespace

bool HasSeconds(CurveType type) {
  return type == CurveType::kCubic || type == CurveType::kOpenChain || type == CurveType::kClosedChain;
}

std::int32_t LeastNodes(CurveType type) {
  return type == CurveType::kDiscriminant || type == CurveType::kOpenChain ? 3 : 2;
}

bool HasExtra(CurveType type) {
  return type == CurveType::kDiscriminant || type == CurveType::kOpenChain || type == CurveType::kClosedChain;
}

// A closed chain of 4 nodes takes 3 + 6 * 4 + 1 = 28 cells, a Bezier curve of 4 nodes 3 + 3 * 4 =
// 15.
std::int32_t SplineCellCount(CurveType type, std::int32_t n) {
  return static_cast<std::int32_t>(kHead) + (HasSeconds(type) ? 6 : 3) * n + (HasExtra(type) ? 1 : 0);
}

std::vector<float> SplineCells(const SplineCurve& curve) {
  std::vector<float> cells = {static_cast<float>(curve.nodes.size()), static_cast<float>(curve.type),
                              static_cast<float>(curve.pointsPerSpan)};
  const bool seconds = HasSeconds(curve.type);
  for (std::size_t i = 0; i < curve.nodes.size(); ++i) {
    const stack::Triple& p = curve.nodes[i];
    cells.insert(cells.end(), {p.x, p.y, p.z});
    if (seconds) {
      // A missing second triple is written as zeros, so the row keeps the length SplineCellCount
      // gives for its node count.
      const stack::Triple q = i < curve.seconds.size() ? curve.seconds[i] : stack::Triple{};
      cells.insert(cells.end(), {q.x, q.y, q.z});
    }
  }
  if (HasExtra(curve.type)) cells.push_back(curve.extra);
  return cells;
}

SplineRead ReadSplineCells(std::span<const float> cells) {
  const auto refuse = [](std::string why) { return SplineRead{std::nullopt, std::move(why)}; };
  if (cells.size() < kHead)
    return refuse("n, вид кривой и число точек на участке: R не меньше 3, а не " + std::to_string(cells.size()));
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (!std::isfinite(cells[i]))
      return refuse("конечные числа, а не " + Shown(cells[i]) + " в параметре " + std::to_string(i + 1));

  // The limits lie half a unit outside the range and are excluded, so what passes rounds to 0..5:
  // 5.4 becomes 5, while 5.5 would round to 6 and is refused.
  if (!(cells[1] > -0.5f && cells[1] < 5.5f))
    return refuse("вид кривой от 0 до 5, а не " + Shown(cells[1]));
  const auto type = static_cast<CurveType>(Rounded(cells[1]));

  const std::int32_t least = LeastNodes(type);
  // A node takes three cells at least, so a third of the length bounds n before it is rounded and
  // multiplied. The exact match with the type's layout follows below.
  const auto most = static_cast<std::int32_t>(cells.size() / 3);
  if (!(cells[0] > least - 0.5f && cells[0] < most + 0.5f))
    return refuse("число узлов n от " + std::to_string(least) + " до " + std::to_string(most) + " для кривой вида " +
                  std::to_string(static_cast<int>(type)) + ", а не " + Shown(cells[0]));
  const std::int32_t n = Rounded(cells[0]);
  const std::int32_t expected = SplineCellCount(type, n);
  if (static_cast<std::size_t>(expected) != cells.size())
    return refuse("R = " + std::to_string(expected) + " для " + std::to_string(n) + " узлов кривой вида " +
                  std::to_string(static_cast<int>(type)) + ", а не " + std::to_string(cells.size()));

  // Bezier and discriminant curves accept the whole 16-bit range, since PlanSamples raises small
  // values to 2. The other types divide by m + 1, so a negative m must not get through.
  const float lowest = DividesSpans(type) ? 0 : -kLargestCount - 1;
  if (!(cells[2] > lowest - 0.5f && cells[2] < kLargestCount + 0.5f))
    return refuse("число точек на участке от " + Shown(lowest) + " до " + Shown(kLargestCount) + ", а не " + Shown(cells[2]));
  const std::int32_t m = Rounded(cells[2]);
  // The points are counted from the plan alone, so an oversized curve is refused before anything
  // is sampled. A cubic with n = 4 and m = 4 gives (4 + 1) * 3 + 1 = 16.
  const std::int64_t points = PlanSamples(type, n, m).PointCount();
  if (points > storage::kMaxShapePoints)
    return refuse("не больше " + std::to_string(storage::kMaxShapePoints) + " точек кривой, а не " +
                  std::to_string(points));

  SplineCurve curve;
  curve.type = type;
  curve.pointsPerSpan = static_cast<std::int16_t>(m);
  const bool seconds = HasSeconds(type);
  const std::size_t stride = seconds ? 6 : 3;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const std::size_t at = kHead + i * stride;
    curve.nodes.push_back(TripleAt(cells, at));
    if (seconds) curve.seconds.push_back(TripleAt(cells, at + 3));
  }
  // The length was matched exactly above, so the last cell is the extra value and not part of a
  // node.
  if (HasExtra(type)) curve.extra = cells.back();
  return {std::move(curve), {}};
}

}  // namespace objects
