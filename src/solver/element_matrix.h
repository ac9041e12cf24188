#pragma once
// The element matrix handed from the element stiffness to the assembly, the equations it
// covers, and the local axis triad of a bar. All three stay in extended precision: the axial
// entries of a slender leaning bar are far larger than its bending entries, and rounding the
// matrix or the axes to single precision would swamp the bending ones.

#include <array>
#include <cstddef>
#include <span>

#include "frame/model/frame_model.h"

namespace solver {

// Rows and columns are the element's degrees of freedom, node by node; a bar fills the first
// 2 x dofPerNode rows and columns, a panel all 24.
inline constexpr int kElementSize = 24;
using ElementMatrix = std::array<std::array<long double, kElementSize>, kElementSize>;

// Rows are the unit vectors of the local x, y, z axes in global components.
using Axes = std::array<std::array<long double, 3>, 3>;

// The equation numbers of an element's degrees of freedom, in the order of its matrix.
struct ElementEquations {
  std::array<int, kElementSize> equation{};
  std::size_t size = 0;
};

inline ElementEquations EquationsOf(int dofPerNode, std::span<const int> nodes) {
  ElementEquations e;
  for (const int node : nodes)
    for (int d = 1; d <= dofPerNode && e.size < kElementSize; ++d)
      e.equation[e.size++] = frame::EquationNumber(dofPerNode, node, d);
  return e;
}

// Whether every node number lies in 1..nn.
inline bool NodesValid(std::span<const int> nodes, int nn) {
  for (const int node : nodes)
    if (node < 1 || node > nn) return false;
  return true;
}

}  // namespace solver
