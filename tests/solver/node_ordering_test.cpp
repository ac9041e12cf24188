// The node graph's ordering: a permutation that keeps each node's equations together, the same
// however many seeds run at once, with the operations it reports those of the factor it gives.

#include "solver/node_ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "grid_frames.h"
#include "solver/sparse_assembly.h"
#include "solver/sparse_cholesky.h"

namespace solver {
namespace {

struct OrderingCase {
  const char* name;
  std::function<frame::FrameModel()> build;
};

class NodeOrderingOf : public ::testing::TestWithParam<OrderingCase> {
 protected:
  void SetUp() override {
    model_ = GetParam().build();
    StageObserver stages;
    system_ = AssembleSparse(model_, stages);
    groups_ = NodeGroups(system_.freeEquation, model_.dof());
  }
  frame::FrameModel model_{frame::kSpaceFrame};
  SparseSystem system_;
  std::vector<std::int64_t> groups_;
};

TEST_P(NodeOrderingOf, KeepsEachNodesEquationsTogetherInTheirOrder) {
  const NodeOrdering o = OrderByNodes(system_.free, groups_, 1);
  ASSERT_EQ(o.permutation.size(), static_cast<std::size_t>(system_.free.size));
  std::vector<std::int64_t> sorted = o.permutation;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::int64_t> all(sorted.size());
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(sorted, all);
  // Every run of a node's columns starts at its first column and goes up one by one.
  for (std::size_t p = 0; p < o.permutation.size();) {
    const std::int64_t first = o.permutation[p];
    const auto g =
        static_cast<std::size_t>(std::upper_bound(groups_.begin(), groups_.end(), first) - groups_.begin() - 1);
    ASSERT_EQ(first, groups_[g]) << "at " << p;
    for (std::int64_t c = groups_[g]; c < groups_[g + 1]; ++c, ++p) ASSERT_EQ(o.permutation[p], c) << "at " << p;
  }
  // The equations of one node share the node's number.
  for (std::size_t g = 0; g + 1 < groups_.size(); ++g)
    for (std::int64_t c = groups_[g]; c < groups_[g + 1]; ++c)
      EXPECT_EQ(frame::NodeOfEquation(model_.dof(), system_.freeEquation[static_cast<std::size_t>(c)]),
                frame::NodeOfEquation(model_.dof(), system_.freeEquation[static_cast<std::size_t>(groups_[g])]));
}

TEST_P(NodeOrderingOf, IsTheSameForAnyNumberOfSeedsAtOnce) {
  const NodeOrdering alone = OrderByNodes(system_.free, groups_, 1);
  for (const int threads : {2, kOrderingSeeds, 16}) {
    const NodeOrdering together = OrderByNodes(system_.free, groups_, threads);
    EXPECT_EQ(together.permutation, alone.permutation) << threads;
    EXPECT_EQ(together.operations, alone.operations) << threads;
  }
}

TEST_P(NodeOrderingOf, CountsTheOperationsOfTheFactorItGives) {
  const NodeOrdering o = OrderByNodes(system_.free, groups_, kOrderingSeeds);
  SparseCholesky factor(Ordering::Nodes);
  factor.Analyze(system_.free, o.permutation);
  EXPECT_DOUBLE_EQ(o.operations, factor.Operations());
}

INSTANTIATE_TEST_SUITE_P(Frames, NodeOrderingOf,
                         ::testing::Values(OrderingCase{"space_grid", [] { return testing::SpaceGrid(7, 5, 6); }},
                                           OrderingCase{"plane_grid", [] { return testing::PlaneGrid(30, 20); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
