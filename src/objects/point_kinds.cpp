// Points, lines and polylines: regenerated from their parameters at every draw.

#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "objects/kinds.h"

namespace objects {
namespace {

// Draws nothing unless the record yields three reals. The shape is a polyline of a single node,
// which the renderer shows as a marker because there is no second point to draw a line to.
void GeneratePoint(ObjectStore& store, std::int32_t address) {
  const std::span<const float> c = store.Reals(address, 3);
  if (c.size() < 3) return;
  storage::PagedBuffer& buffer = store.Buffer();
  buffer.StartPolyline();
  buffer.AddPoint(c[0], c[1], c[2]);
  buffer.EndShape();
}

// The six reals are the two ends, x, y, z each; a shorter record draws nothing.
void GenerateLine(ObjectStore& store, std::int32_t address) {
  const std::span<const float> c = store.Reals(address, 6);
  if (c.size() < 6) return;
  storage::PagedBuffer& buffer = store.Buffer();
  buffer.StartPolyline();
  buffer.AddPoint(c[0], c[1], c[2]);
  buffer.AddPoint(c[3], c[4], c[5]);
  buffer.EndShape();
}

// The first real is the signed node count m and the coordinates follow it in triples. It is read
// alone first, because the length of the full read depends on it.
void GeneratePolyline(ObjectStore& store, std::int32_t address) {
  const std::span<const float> first = store.Reals(address, 1);
  // This has to come before lround and the multiplication by 3: a NaN, an infinity or a huge count
  // has no usable integer value.
  if (first.empty() || !std::isfinite(first[0]) || std::fabs(first[0]) > storage::kMaxShapePoints) return;
  const auto m = static_cast<std::int32_t>(std::lround(first[0]));
  // Only the nodes the record holds, and no more than a shape can.
  const std::span<const float> c = store.Reals(address, 3 * std::abs(m) + 1);
  // For m = -4 the read asks for 13 reals; if it yields 10, (10 - 1) / 3 = 3 nodes are drawn.
  const std::size_t nodes = (c.size() - 1) / 3;
  storage::PagedBuffer& buffer = store.Buffer();
  // The sign of m picks the form: positive joins all nodes in one line, zero or negative draws
  // separate pieces, each from a pair of nodes.
  if (m <= 0)
    buffer.StartPieces();
  else
    buffer.StartPolyline();
  for (std::size_t i = 0; i < nodes; ++i) buffer.AddPoint(c[3 * i + 1], c[3 * i + 2], c[3 * i + 3]);
  buffer.EndShape();
}

// An empty string means the reals are accepted; otherwise the text tells the user what was
// expected. The two int16 counts play no part for this kind.
std::string CheckPolyline(std::span<const float> reals, std::int16_t, std::int16_t) {
  if (reals.empty()) return "R = 3 |m| + 1 для ломаной из m узлов";
  const float m = reals[0];
  // A NaN differs from its own truncation and an infinity exceeds the limit, so both are refused
  // here and the casts below see only whole numbers within range.
  if (m != std::trunc(m) || std::fabs(m) > storage::kMaxShapePoints)
    return "целое число узлов m ломаной, не больше " + std::to_string(storage::kMaxShapePoints);
  // m = -4 needs 3 * 4 + 1 = 13 reals, the same as m = 4.
  if (reals.size() != 3 * static_cast<std::size_t>(std::fabs(m)) + 1)
    return "R = 3 |m| + 1 = " + std::to_string(3 * static_cast<long>(std::fabs(m)) + 1) + " для ломаной из m = " +
           std::to_string(static_cast<long>(m)) + " узлов";
  return {};
}

}  // namespace

// The returned check keeps the pointer `what`, not a copy of its text, so the text must outlive
// the kind table; a string literal does.
KindCheck ExactReals(std::int32_t r, const char* what) {
  return [r, what](std::span<const float> reals, std::int16_t, std::int16_t) {
    return static_cast<std::int32_t>(reals.size()) == r ? std::string()
                                                        : "R = " + std::to_string(r) + " для " + what;
  };
}

void RegisterPointKinds(KindTable& kinds) {
  kinds.Register(kPointKind, {"POINT", false, GeneratePoint, {}, ExactReals(3, "точки")});
  kinds.Register(kLineKind, {"LINE", false, GenerateLine, {}, ExactReals(6, "отрезка")});
  kinds.Register(kPolylineKind, {"MLIN", false, GeneratePolyline, {}, CheckPolyline});
}

// Makes an object of r reals from the top r values of the stack and returns its address, or 0 when
// the store gives none.
std::int32_t NewFromStack(ObjectStore& store, std::int16_t r) {
  stack::ValueStack& values = store.Values();
  values.RequireDepth(r);
  const std::int32_t address = store.NewObject(r, 0, 0);
  if (address == 0) {
    // The arguments are taken off the stack on failure too, so the caller need not clean up after
    // a 0.
    for (std::int16_t i = 0; i < r; ++i) values.PopReal();
    return 0;
  }
  store.Cells().StackToCells(address + kHeaderCells, r);
  return address;
}

std::int32_t NewPoint(ObjectStore& store) { return NewFromStack(store, 3); }

std::int32_t NewLine(ObjectStore& store) { return NewFromStack(store, 6); }

std::int32_t NewPolyline(ObjectStore& store, std::int16_t m, std::span<const float> x, std::span<const float> y,
                         std::span<const float> z) {
  // The shortest of the three spans limits the count, so no coordinate is read past its end: m =
  // -5 with 4 values in z gives 4 nodes.
  const std::size_t nodes = std::min({static_cast<std::size_t>(std::abs(m)), x.size(), y.size(), z.size()});
  // A shape holds no more points: such a polyline could never be drawn.
  if (nodes > static_cast<std::size_t>(storage::kMaxShapePoints)) {
    store.RefuseObject();
    return 0;
  }
  const auto r = static_cast<std::int32_t>(3 * nodes + 1);
  const std::int32_t address = store.NewObject(r, 0, 0);
  if (address == 0) return 0;
  storage::PagedArray& cells = store.Cells();
  const std::int32_t reals = address + kHeaderCells;
  // The count stored is that of the nodes really written, while the sign still comes from m, since
  // it selects pieces or a joined line at drawing. With 4 nodes and m = -5 the cell holds -4.
  cells.PutCell(reals, m <= 0 ? -static_cast<float>(nodes) : static_cast<float>(nodes));
  for (std::size_t i = 0; i < nodes; ++i)
    cells.PutTriple(reals + 1 + 3 * static_cast<std::int32_t>(i), x[i], y[i], z[i]);
  return address;
}

}  // namespace objects
