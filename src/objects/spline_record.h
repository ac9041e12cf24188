#pragma once
// The real cells of a spline record: node count, curve type, points per span, the nodes with
// their second triples where the type has them, and the type's extra value.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stack/value_stack.h"

namespace objects {

enum class CurveType : std::int16_t {
  kCubic = 0,         // interpolating cubic; second triples: the tangents
  kBezier = 1,
  kDiscriminant = 2,  // start, apex, end; extra: the discriminant
  kOpenChain = 3,     // second triples (f, junction fraction, unused); extra: the offset
  kClosedChain = 4,   // as the open chain
  kBlended = 5,       // blended polygon
};

struct SplineCurve {
  CurveType type = CurveType::kCubic;
  std::int16_t pointsPerSpan = 4;  // m as stored; the sampling raises it where it must
  std::vector<stack::Triple> nodes;
  std::vector<stack::Triple> seconds;  // one per node for the cubic and the chains, else none
  float extra = 0;                     // discriminant curve and chains only
};

bool HasSeconds(CurveType type);
// Two nodes, three for the discriminant curve and the open chain.
std::int32_t LeastNodes(CurveType type);
bool HasExtra(CurveType type);

// Cells of a record of the type with n nodes.
std::int32_t SplineCellCount(CurveType type, std::int32_t n);

// The record's cells in their order.
std::vector<float> SplineCells(const SplineCurve& curve);

// The curve of a record's real cells, or what was expected of them: finite numbers, a
// type 0..5, a node count the type can draw (two at least, three for the discriminant curve and
// the open chain) that matches the cells, points per span that are not negative where they
// divide the span (a Bezier or discriminant curve takes two at least anyway), and no more
// points in all than a shape holds.
struct SplineRead {
  std::optional<SplineCurve> curve;
  std::string error;
};
SplineRead ReadSplineCells(std::span<const float> cells);

}  // namespace objects
