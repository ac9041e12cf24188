#include "solver/supernodal_plan.h"

#include "solver/sparse_index.h"

namespace solver {

namespace {

using Index = std::int64_t;

// Calls visit(s, target, position) for each supernode target that s updates, its first row of
// target's columns at that position among s's rows, targets ascending.
template <typename Visit>
void ForEachUpdate(const SupernodalLayout& l, const std::vector<Index>& superOf, Index s, Visit visit) {
  const Index* rows = l.rows + l.rowStart[s];
  const Index count = l.rowStart[s + 1] - l.rowStart[s];
  for (Index p = l.firstColumn[s + 1] - l.firstColumn[s]; p < count;) {
    const Index target = superOf[At(rows[p])];
    visit(target, p);
    while (p < count && rows[p] < l.firstColumn[target + 1]) ++p;
  }
}

// Compressed lists of the targets of each supernode, ascending, by a count pass and a fill
// pass over the same visits.
struct Targets {
  std::vector<Index> start;
  std::vector<Index> target;
  std::vector<Index> position;
};

Targets ListTargets(const SupernodalLayout& l) {
  std::vector<Index> superOf(At(l.size));
  for (Index s = 0; s < l.supernodes; ++s)
    for (Index k = l.firstColumn[s]; k < l.firstColumn[s + 1]; ++k) superOf[At(k)] = s;
  Targets t;
  t.start.assign(At(l.supernodes + 1), 0);
  for (Index s = 0; s < l.supernodes; ++s) {
    Index count = 0;
    ForEachUpdate(l, superOf, s, [&](Index, Index) { ++count; });
    t.start[At(s + 1)] = t.start[At(s)] + count;
  }
  t.target.reserve(At(t.start.back()));
  t.position.reserve(At(t.start.back()));
  for (Index s = 0; s < l.supernodes; ++s)
    ForEachUpdate(l, superOf, s, [&](Index target, Index position) {
      t.target.push_back(target);
      t.position.push_back(position);
    });
  return t;
}

// The updates of each supernode in the order a left-looking factorization in supernode order
// meets them, keeping its descendants in a list per supernode, the latest in front: each
// supernode moves on to its next target once it has updated one. The same order gives the
// same sums, to the last bit.
void ListUpdates(const SupernodalLayout& l, SupernodalPlan& plan) {
  const Targets t = ListTargets(l);
  plan.updateStart.assign(At(l.supernodes + 1), 0);
  for (const Index target : t.target) ++plan.updateStart[At(target + 1)];
  for (Index s = 0; s < l.supernodes; ++s) plan.updateStart[At(s + 1)] += plan.updateStart[At(s)];
  plan.from.reserve(t.target.size());
  plan.firstRow.reserve(t.target.size());
  std::vector<Index> head(At(l.supernodes), -1), next(At(l.supernodes), -1), at(t.start.begin(), t.start.end() - 1);
  const auto moveOn = [&](Index d) {
    if (at[At(d)] == t.start[At(d + 1)]) return;
    Index& first = head[At(t.target[At(at[At(d)])])];
    next[At(d)] = first;
    first = d;
  };
  for (Index s = 0; s < l.supernodes; ++s) {
    for (Index d = head[At(s)], following; d >= 0; d = following) {
      following = next[At(d)];
      plan.from.push_back(d);
      plan.firstRow.push_back(t.position[At(at[At(d)]++)]);
      moveOn(d);
    }
    moveOn(s);
  }
}

// A supernode's parent is the first supernode it updates.
std::vector<Index> Parents(const SupernodalLayout& l, const SupernodalPlan& plan) {
  std::vector<Index> parent(At(l.supernodes), -1);
  for (Index t = 0; t < l.supernodes; ++t)
    for (Index u = plan.updateStart[At(t)]; u < plan.updateStart[At(t + 1)]; ++u) {
      Index& p = parent[At(plan.from[At(u)])];
      if (p < 0) p = t;
    }
  return parent;
}

void GroupTasks(const SupernodalLayout& l, const std::vector<Index>& parent, int threads, SupernodalPlan& plan) {
  // The work of each branch, from the dense kernels' operation counts.
  std::vector<double> branch(At(l.supernodes));
  double total = 0;
  for (Index s = 0; s < l.supernodes; ++s) {
    const auto columns = static_cast<double>(l.firstColumn[s + 1] - l.firstColumn[s]);
    const auto rows = static_cast<double>(l.rowStart[s + 1] - l.rowStart[s]);
    branch[At(s)] += columns * rows * rows;
    total += columns * rows * rows;
    if (parent[At(s)] >= 0) branch[At(parent[At(s)])] += branch[At(s)];
  }
  const double small = total / (32.0 * threads);
  const auto big = [&](Index s) { return s >= 0 && branch[At(s)] >= small; };
  // A task is a big supernode alone, or a small branch whose parent is big or missing.
  std::vector<Index> taskOf(At(l.supernodes), -1);
  Index tasks = 0;
  for (Index s = 0; s < l.supernodes; ++s)
    if (big(s) || parent[At(s)] < 0 || big(parent[At(s)])) taskOf[At(s)] = tasks++;
  plan.taskParent.assign(At(tasks), -1);
  plan.taskStart.assign(At(tasks + 1), 0);
  for (Index s = l.supernodes; s-- > 0;) {
    const Index p = parent[At(s)];
    if (taskOf[At(s)] < 0)
      taskOf[At(s)] = taskOf[At(p)];
    else if (p >= 0)
      plan.taskParent[At(taskOf[At(s)])] = taskOf[At(p)];
    ++plan.taskStart[At(taskOf[At(s)] + 1)];
  }
  for (Index t = 0; t < tasks; ++t) plan.taskStart[At(t + 1)] += plan.taskStart[At(t)];
  std::vector<Index> next(plan.taskStart.begin(), plan.taskStart.end() - 1);
  plan.taskNodes.resize(At(l.supernodes));
  for (Index s = 0; s < l.supernodes; ++s) plan.taskNodes[At(next[At(taskOf[At(s)])]++)] = s;
}

}  // namespace

SupernodalPlan PlanSupernodes(const SupernodalLayout& layout, int threads) {
  SupernodalPlan plan;
  ListUpdates(layout, plan);
  GroupTasks(layout, Parents(layout, plan), threads, plan);
  return plan;
}

}  // namespace solver
