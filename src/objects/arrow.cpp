/*
 * Draws an arrow from p1 to p2 as three polylines: the shaft and two V-shaped heads in planes at
 * right angles to each other, so that a head does not vanish when one plane is seen edge-on. The
 * shape is left open, as EndShape is not called here.
 */
#include "objects/arrow.h"

#include "display/geometry/vector_ops.h"

namespace objects {
namespace {

constexpr double kHeadLength = 0.25;  // of the arrow
constexpr double kHeadWidth = 0.5;    // of the head length, to each side

void Add(storage::PagedBuffer& buffer, const display::Vec3& p) {
  buffer.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

}  // namespace

void AddArrow(storage::PagedBuffer& buffer, const display::Vec3& p1, const display::Vec3& p2) {
  using display::Vec3;
  const display::UnitVector d = display::UnitCopy(p2 - p1);
  display::UnitVector e1 = display::UnitCross(d.direction, {0, 1, 0});
  // Parallel to the Y axis.
  if (e1.length == 0) e1.direction = {0, 0, 1};
  const Vec3 e2 = display::UnitCross(d.direction, e1.direction).direction;
  // An arrow 8 long gets a head 2 long that reaches 1 to each side.
  const double head = kHeadLength * d.length;
  const double halfWidth = kHeadWidth * head;
  const Vec3 base = p2 - head * d.direction;

  buffer.StartPolyline();
  Add(buffer, p1);
  Add(buffer, p2);
  for (const Vec3& e : {e1.direction, e2}) {
    buffer.StartPolyline();
    Add(buffer, base + halfWidth * e);
    Add(buffer, p2);
    Add(buffer, base - halfWidth * e);
  }
}

}  // namespace objects
