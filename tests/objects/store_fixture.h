/*
 * Builds the storage objects in dependency order, then lets a test create objects in two ways.
 * Point, Line and Circle push values on the stack, let the kind's own function build the record
 * from them and commit it. Record writes the cells directly, so a test can also store contents
 * that the kind would refuse. Sections and CellsFrom read back the resulting shape and raw cells.
 */
#pragma once
// An object store with every kind on the headless screen of the shape tests, and helpers that
// push an object's values and commit it as the importers do.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "objects/kinds.h"
#include "objects/object_store.h"
#include "shape_fixture.h"
#include "stack/value_stack.h"
#include "storage/paged_array.h"
#include "storage/text_store.h"

namespace objects::testing {

inline constexpr std::int64_t kPlentifulHeap = std::int64_t{64} << 20;

struct StoreScene : ShapeScene {
  explicit StoreScene(std::string_view script = "", platform::Size size = {640, 480},
                      std::int64_t heap = kPlentifulHeap)
      : ShapeScene(script, size), cells(values, host, heap, scratch.path) {
    PlanView();
    // The kinds must be known before the first object is made, because objects are committed under
    // a kind.
    RegisterKinds(store.Kinds());
  }

  std::int32_t Push(std::initializer_list<float> reals) {
    for (float r : reals) values.PushReal(r);
    return static_cast<std::int32_t>(reals.size());
  }
  // Returns the new object's number, or 0 if no record was made; in that case nothing is
  // committed.
  std::int32_t Point(float x, float y, float z = 0) {
    Push({x, y, z});
    const std::int32_t a = NewPoint(store);
    if (a) store.CommitObject(kPointKind);
    return a;
  }
  std::int32_t Line(float x1, float y1, float x2, float y2) {
    Push({x1, y1, 0, x2, y2, 0});
    const std::int32_t a = NewLine(store);
    if (a) store.CommitObject(kLineKind);
    return a;
  }
  // A full circle in the X-Y plane with n points.
  std::int32_t Circle(float cx, float cy, float rho, float n) {
    // The order is the arc's own: centre, two perpendicular unit axes, radius, start and end angle
    // in radians, number of points. The end angle 6.2831853 is a full turn.
    Push({cx, cy, 0, 1, 0, 0, 0, 1, 0, rho, 0, 6.2831853f, n});
    const std::int32_t a = NewArc(store);
    if (a) store.CommitObject(kArcKind);
    return a;
  }
  // A record of any kind with the given reals, integers and one text.
  std::int32_t Record(std::int16_t kind, const std::vector<float>& reals, const std::vector<ObjectNumber>& ints = {},
                      std::string_view text = {}) {
    // An empty text reserves no text cell at all, rather than a cell for an empty string.
    const std::int16_t t = text.empty() ? 0 : 1;
    const std::int32_t a = store.NewObject(static_cast<std::int32_t>(reals.size()),
                                           static_cast<std::int16_t>(ints.size()), t);
    if (!a) return 0;
    // Taken after NewObject, so that the header describes the record just opened and gives the
    // places of its reals, integers and text.
    const ObjectHeader h = store.Current();
    for (std::size_t i = 0; i < reals.size(); ++i) cells.PutCell(h.Reals() + static_cast<std::int32_t>(i), reals[i]);
    for (std::size_t i = 0; i < ints.size(); ++i) cells.PutCell(h.Ints() + static_cast<std::int32_t>(i), static_cast<float>(ints[i]));
    if (t) cells.PutCell(h.Texts(), texts.AppendText(text));
    store.CommitObject(kind);
    return a;
  }

  // The current shape's points, section by section.
  std::vector<std::vector<display::Vec3>> Sections() {
    std::vector<std::vector<display::Vec3>> out;
    for (std::int16_t i = 1; i <= buffer.SegmentCount(); ++i) {
      storage::Segment here, next;
      buffer.GetSegment(i, here);
      // A section has no length of its own: it ends where the next begins. For the last section
      // this reads entry count + 1, the end marker.
      buffer.GetSegment(static_cast<std::int16_t>(i + 1), next);
      out.emplace_back();
      // The first index can carry a sign, which is dropped here. Starts of 1 and 12 give the
      // eleven points 1 to 11.
      for (int k = std::abs(here.first); k < std::abs(next.first); ++k) {
        stack::Triple p;
        buffer.GetPoint(static_cast<std::int16_t>(k), p);
        out.back().push_back({p.x, p.y, p.z});
      }
    }
    return out;
  }
  std::vector<float> CellsFrom(std::int32_t first, std::int32_t count) {
    std::vector<float> out;
    for (std::int32_t i = 0; i < count; ++i) out.push_back(cells.GetCell(first + i));
    return out;
  }

  // Declaration order is construction order: cells takes values in its constructor, and store
  // takes the three members before it, so store must stay last.
  stack::ValueStack values;
  storage::PagedArray cells;
  storage::TextStore texts{scratch.path};
  ObjectStore store{cells, buffer, texts, values, renderer, s.screen};
};

}  // namespace objects::testing
