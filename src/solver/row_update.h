#pragma once
// The inner loop of the elimination: one row below the pivot less t times the scaled pivot
// row, every entry rounded into the store's six-byte real. Two kernels give the same bytes:
// the portable one in extended precision, and one with AVX2 and FMA for the CPUs that have
// them, chosen once at run time.

#include <cstddef>
#include <cstdint>

#include "storage/float48.h"

namespace solver {

// The update of one entry as the elimination has always rounded it: the product and the
// difference in extended precision, then the result to the store's 40 bits.
[[gnu::always_inline]] inline storage::Float48 ExactUpdate(storage::Float48 a, double t, double p) {
  return storage::Float48::FromLongDouble(a.ToLongDouble() - static_cast<long double>(t) * static_cast<long double>(p));
}

struct RowUpdate {
  const char* name;
  // Entries row[0 .. count) (six bytes each) less t times pivot[0 .. count); an entry whose
  // pivot value is zero keeps its bytes. Returns how many entries took the extended-precision
  // formula.
  std::size_t (*apply)(std::uint8_t* row, const double* pivot, std::size_t count, double t);
};

const RowUpdate& PortableRowUpdate();
// Null where the CPU lacks AVX2 or FMA.
const RowUpdate* VectorRowUpdate();

// The vector kernel where the CPU has it, else the portable one; tests and benchmarks may
// pin either (not while an elimination runs).
const RowUpdate& SelectedRowUpdate();
void SelectRowUpdate(const RowUpdate& kernel);

}  // namespace solver
