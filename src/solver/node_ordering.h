#pragma once
// The fill-reducing ordering of a frame's matrix by its nodes: nested dissection of the node
// graph, each node weighted by its free equations, with a few seeds of the partitioner tried
// and the ordering of the fewest factor operations kept. The node graph has a sixth of
// the matrix's columns and a thirty-sixth of its entries, so it is ordered much faster than
// the matrix, for a factor of about the same work.

#include <cstdint>
#include <span>
#include <vector>

#include "solver/symmetric_matrix.h"

namespace solver {

// The seeds tried: the work of the factor they give varies by some 15 % either way.
inline constexpr int kOrderingSeeds = 4;

// Groups of consecutive columns, a node's free equations: group g holds columns
// groupStart[g] .. groupStart[g + 1] - 1.
struct NodeOrdering {
  // By position in the factor: the matrix column eliminated there. A node's columns stay
  // together, in their own order.
  std::vector<std::int64_t> permutation;
  // The sum of the squares of the factor's column lengths under it.
  double operations = 0;
};

// Up to `threads` seeds are tried at once; the result is the same for any number. Throws
// std::bad_alloc when memory runs out.
NodeOrdering OrderByNodes(const SymmetricMatrix& a, std::span<const std::int64_t> groupStart, int threads);

// The groups of the free columns of a frame with dofPerNode equations per node, from each free
// column's equation number.
std::vector<std::int64_t> NodeGroups(std::span<const int> freeEquation, int dofPerNode);

}  // namespace solver
