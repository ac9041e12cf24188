/*
 * Gives the point picker its two links to the object store: a walk over displayed objects that
 * hands each one's address and geometry to a visitor, and a flash by address. Both links keep a
 * reference to the store, so it must outlive them.
 */
#include "objects/store_snapping.h"

namespace objects {
namespace {

// The geometry of the object whose shape is current: its sections and its labels' P1, P2, P3.
SnapGeometry CurrentGeometry(ObjectStore& store) {
  SnapGeometry g;
  g.sections = store.Renderer().Sections();
  const storage::PagedBuffer& buffer = store.Buffer();
  for (int k = 1; k <= buffer.LabelCount(); ++k)
    if (const auto label = buffer.GetLabel(k)) {
      const auto& v = label->values;
      g.labels.push_back({display::Vec3{v[0], v[1], v[2]}, display::Vec3{v[3], v[4], v[5]},
                          display::Vec3{v[6], v[7], v[8]}});
    }
  return g;
}

}  // namespace

void InstallStoreSnapping(PointPicker& picker, ObjectStore& store) {
  picker.objects = [&store](int kind, const SnapVisitor& visit) {
    store.FirstObject();
    std::int32_t address = 0;
    while (store.NextObject(address)) {
      const ObjectHeader header = store.Current();
      if (header.attributes.status != kDisplayed || header.reservedB != 0) continue;
      // Kind 0 lets objects of every kind through.
      if (kind != 0 && header.attributes.kind != kind) continue;
      // The place in the walk is saved before the geometry is loaded and the visitor runs, and put
      // back afterwards, also when the visitor stops the search, so neither can derail it.
      const std::int32_t next = store.Cursor();
      store.LoadGeometry(address);
      const bool more = visit(address, CurrentGeometry(store));
      store.SetCursor(next);
      if (!more) return;
    }
  };
  picker.flash = [&store](std::int32_t address) { store.FlashObject(address); };
}

}  // namespace objects
