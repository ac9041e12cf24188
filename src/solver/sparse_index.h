#pragma once
// Positions in the sparse matrices and factors are 64-bit counts; the vectors holding them are
// indexed by size_t. One conversion for all of the sparse path's files.

#include <cstddef>
#include <cstdint>

namespace solver {

inline std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

}  // namespace solver
