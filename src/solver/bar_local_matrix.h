#pragma once
// A space-frame bar's 12 x 12 matrix in its local axes, written as its upper triangle, and its
// turn into global axes: what the elastic and the geometric stiffness share.

#include <array>
#include <span>

#include "solver/element_matrix.h"

namespace solver {

inline constexpr int kBarSize = 12;
using LocalBarMatrix = std::array<std::array<long double, kBarSize>, kBarSize>;

// Indices are 1-based in the order u, v, w, thx, thy, thz of each end.
struct MatrixEntry {
  int row, column;
  long double value;
};

// The symmetric matrix with the given upper-triangle entries, zero elsewhere.
LocalBarMatrix SymmetricFromUpper(std::span<const MatrixEntry> upper);

// m = T' k T with T = diag(lambda, lambda, lambda, lambda), into rows and columns 1..12.
void BarToGlobal(const LocalBarMatrix& k, const Axes& lambda, ElementMatrix& m);

}  // namespace solver
