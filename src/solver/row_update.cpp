/*
 * Provides the scalar update kernel and a process-wide pointer to the kernel in use, which starts
 * at the vector one if the CPU supports it.
 */
#include "solver/row_update.h"

namespace solver {
namespace {

std::size_t PortableApply(std::uint8_t* row, const double* pivot, std::size_t count, double t) {
  std::size_t updated = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (pivot[i] == 0) continue;
    ++updated;
    std::uint8_t* entry = row + 6 * i;
    storage::StoreFloat48(entry, ExactUpdate(storage::LoadFloat48(entry), t, pivot[i]));
  }
  return updated;
}

const RowUpdate kPortable{"portable", PortableApply};

const RowUpdate* Fastest() {
  const RowUpdate* vector = VectorRowUpdate();
  return vector ? vector : &kPortable;
}

const RowUpdate* selected = Fastest();

}  // namespace

const RowUpdate& PortableRowUpdate() { return kPortable; }
const RowUpdate& SelectedRowUpdate() { return *selected; }
// Keeps the address of kernel, not a copy, so the object must outlive its selection.
void SelectRowUpdate(const RowUpdate& kernel) { selected = &kernel; }

}  // namespace solver
