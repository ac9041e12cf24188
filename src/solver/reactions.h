#pragma once
// Support reactions from the rows kept below the square before the supports were imposed.

#include <span>

#include "frame/model/frame_model.h"
#include "storage/matrix_store.h"

namespace solver {

// The SupportRow of support s, 1..NS valid, times the displacements u indexed by equation
// number - 1.
long double SupportRowTimes(storage::MatrixStore& k, int n, int s, std::span<const long double> u);

}  // namespace solver
