// Splines and conics: the curve of the record sampled into one polyline, generated once and
// stored behind the record.

#include "objects/kinds.h"
#include "objects/spline_record.h"
#include "objects/spline_sampling.h"

namespace objects {
namespace {

// The count r in the record's header decides how many cells are fetched, so the reader can hold
// the node count against the record's real length.
void GenerateSpline(ObjectStore& store, std::int32_t address) {
  const std::vector<float> cells = store.GetReals(address, store.LoadHeader(address).r);
  const SplineRead read = ReadSplineCells(cells);
  // A record that fails the check starts no polyline, not even an empty one. The reason is dropped
  // here; CheckSpline returns it from the same reader.
  if (!read.curve) return;
  storage::PagedBuffer& buffer = store.Buffer();
  buffer.StartPolyline();
  for (const display::Vec3& p : SampleSpline(*read.curve))
    buffer.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
  buffer.EndShape();
}

std::string CheckSpline(std::span<const float> reals, std::int16_t, std::int16_t) {
  return ReadSplineCells(reals).error;
}

}  // namespace

void RegisterSplineKind(KindTable& kinds) {
  kinds.Register(kSplineKind, {"SPL", true, GenerateSpline, {}, CheckSpline});
}

std::int32_t NewSpline(ObjectStore& store, const SplineCurve& curve) {
  // The cells are laid out before the object is made because their number sizes it: a cubic with 4
  // nodes needs 3 + 6 * 4 = 27.
  const std::vector<float> cells = SplineCells(curve);
  const std::int32_t address = store.NewObject(static_cast<std::int32_t>(cells.size()), 0, 0);
  if (address == 0) return 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    store.Cells().PutCell(address + kHeaderCells + static_cast<std::int32_t>(i), cells[i]);
  return address;
}

}  // namespace objects
