#pragma once
// What the numeric factorization needs to know of a supernodal layout before it starts: which
// descendants update each supernode, and the tasks the supernodes are grouped into.

#include <cstdint>
#include <vector>

#include "solver/supernodal_factor.h"

namespace solver {

struct SupernodalPlan {
  // Supernode s is updated by the supernodes from[updateStart[s] .. updateStart[s + 1] - 1],
  // in this order, through their rows from the position firstRow[] on.
  std::vector<std::int64_t> updateStart;
  std::vector<std::int64_t> from;
  std::vector<std::int64_t> firstRow;
  // Task t factors the supernodes taskNodes[taskStart[t] .. taskStart[t + 1] - 1], ascending,
  // after the tasks whose taskParent[] is t.
  std::vector<std::int64_t> taskParent;
  std::vector<std::int64_t> taskStart;
  std::vector<std::int64_t> taskNodes;
};

// A branch of the tree with little work in it is one task: a task per supernode would spend
// more on handing the leaves out than on factoring them.
SupernodalPlan PlanSupernodes(const SupernodalLayout& layout, int threads);

}  // namespace solver
