// The whole calculation with the vector elimination kernel on three threads against the
// portable one on one: every entry the store is left with, the outcome and the solution must
// be the same to the bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "frame_builder.h"
#include "recording_host.h"
#include "solver/calculation.h"
#include "solver/row_team.h"
#include "solver/row_update.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::Section;
using testing::TestStore;

// Deterministic numbers in [0, 1) for the frames' irregular geometry and sections.
class Sequence {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  float Between(double low, double high) { return static_cast<float>(low + (high - low) * Next()); }

 private:
  std::uint64_t state_ = 99;
};

// A second load case: every free direction loaded in turn with its own sign.
void SecondLoadCase(frame::FrameModel& m, Sequence& s) {
  m.nlc = 2;
  for (int e = 1; e <= m.Equations(); ++e) m.load(2, e) = s.Between(-50, 50);
}

// Storeys of leaning columns, each storey's nodes joined by beams and crossed by braces.
frame::FrameModel LeaningTower(const frame::Variant& v, int storeys, int columns) {
  FrameBuilder b(v, 2.1e8f);
  Sequence s;
  const bool space = v.HasZ();
  for (int level = 0; level <= storeys; ++level)
    for (int c = 0; c < columns; ++c) {
      const float lean = 0.3f * static_cast<float>(level) * s.Between(-1, 1);
      b.Node(static_cast<float>(3 * c) + lean, static_cast<float>(4 * level),
             space ? static_cast<float>(3 * (c % 2)) + lean : 0.0f);
    }
  auto node = [&](int level, int c) { return 1 + level * columns + c; };
  for (int level = 1; level <= storeys; ++level)
    for (int c = 0; c < columns; ++c) {
      b.Bar(node(level - 1, c), node(level, c), {0.02f, 4e-4f, 2e-4f, 5e-4f, s.Between(0, 90)});
      if (c > 0) b.Bar(node(level, c - 1), node(level, c), {0.01f, 1e-4f, 5e-5f, 1e-4f});
      if (c > 0 && level % 2) b.Bar(node(level - 1, c - 1), node(level, c), {0.002f, 1e-6f, 1e-6f, 2e-6f});
    }
  for (int c = 0; c < columns; ++c) b.Fix(node(0, c));
  for (int c = 0; c < columns; ++c) b.Load(node(storeys, c), 1, s.Between(5, 20));
  b.Load(node(storeys, 0), 2, -30);
  SecondLoadCase(b.model(), s);
  return b.model();
}

// Nodes at random in a 10 m cube (square); then the last `fixed` fixed and the others loaded.
void ScatteredNodes(FrameBuilder& b, Sequence& s, int nodes) {
  for (int k = 0; k < nodes; ++k)
    b.Node(s.Between(0, 10), s.Between(0, 10), b.model().variant().HasZ() ? s.Between(0, 10) : 0.0f);
}
void FixLastLoadOthers(FrameBuilder& b, Sequence& s, int fixed) {
  const int nodes = b.model().nn;
  for (int k = nodes - fixed + 1; k <= nodes; ++k) b.Fix(k);
  for (int k = 1; k <= nodes - fixed; ++k) b.Load(k, 1 + k % b.model().dof(), s.Between(-100, 100));
}

// Random bars between random nodes with sections three decades apart.
frame::FrameModel MixedStiffness(const frame::Variant& v, int nodes) {
  FrameBuilder b(v, 2.1e8f);
  Sequence s;
  ScatteredNodes(b, s, nodes);
  for (int k = 2; k <= nodes; ++k) {
    const float scale = std::pow(10.0f, s.Between(-1.5, 1.5));
    b.Bar(k, 1 + static_cast<int>(s.Next() * (k - 1)), {0.01f * scale, 1e-5f * scale, 2e-5f * scale, 3e-5f * scale});
    const int other = 1 + static_cast<int>(s.Next() * (nodes - 1));
    b.Bar(k, other < k ? other : other + 1, {0.01f, 1e-5f, 1e-5f, 2e-5f});
  }
  FixLastLoadOthers(b, s, 3);
  SecondLoadCase(b.model(), s);
  return b.model();
}

// Every node hangs on node 1 alone, which fills the whole square in the elimination.
frame::FrameModel Star(const frame::Variant& v, int nodes) {
  FrameBuilder b(v, 2.1e8f);
  Sequence s;
  ScatteredNodes(b, s, nodes);
  for (int k = 2; k <= nodes; ++k) b.Bar(k, 1);
  FixLastLoadOthers(b, s, 5);
  return b.model();
}

// A tower with one more node hanging on a bar softer by the given factor; a hinge at that
// end (plane frame) leaves the node free to turn.
frame::FrameModel LooseNode(const frame::Variant& v, float softness, bool hinged = false) {
  frame::FrameModel m = LeaningTower(v, 3, 2);
  FrameBuilder b(v);
  b.model() = m;
  const int loose = b.Node(20, 20, v.HasZ() ? 5.0f : 0.0f);
  b.Bar(loose - 1, hinged ? -loose : loose, {0.01f * softness, 1e-5f * softness, 1e-5f * softness, 2e-5f * softness});
  b.Load(loose, 1, 1);
  return b.model();
}

struct Calculated {
  CalculationOutcome outcome;
  std::vector<std::uint64_t> store;  // rows 1 .. equations + supports
};

Calculated Calculate(frame::FrameModel model, const RowUpdate& kernel, int threads, std::int64_t heapBudget) {
  TestStore store(model.variant(), heapBudget);
  testing::RecordingHost host;
  const RowUpdate& chosen = SelectedRowUpdate();
  const int chosenThreads = EliminationThreads();
  SelectRowUpdate(kernel);
  SetEliminationThreads(threads);
  Calculated run{RunCalculation(model, store.get(), host), {}};
  SelectRowUpdate(chosen);
  SetEliminationThreads(chosenThreads);
  const int n = model.Equations();
  for (int i = 1; i <= n + model.ns; ++i)
    for (int j = 1; j <= n; ++j)
      run.store.push_back(store.get().Get(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)).raw());
  return run;
}

struct FrameCase {
  const char* name;
  std::function<frame::FrameModel()> frame;
  CalculationResult expected;
  std::int64_t heapBudget = storage::kDefaultHeapBudget;
};

class VectorElimination : public ::testing::TestWithParam<FrameCase> {};

TEST_P(VectorElimination, LeavesEveryEntryAndTheSolutionAsThePortableKernel) {
  if (!VectorRowUpdate()) GTEST_SKIP() << "this CPU has no AVX2 and FMA";
  const FrameCase& c = GetParam();
  const Calculated portable = Calculate(c.frame(), PortableRowUpdate(), 1, c.heapBudget);
  const Calculated vector = Calculate(c.frame(), *VectorRowUpdate(), 3, c.heapBudget);
  ASSERT_EQ(portable.outcome.result, c.expected);
  EXPECT_EQ(vector.outcome.result, portable.outcome.result);
  EXPECT_EQ(vector.outcome.failedEquation, portable.outcome.failedEquation);
  ASSERT_EQ(vector.store.size(), portable.store.size());
  for (std::size_t k = 0; k < portable.store.size(); ++k)
    ASSERT_EQ(vector.store[k], portable.store[k]) << "entry " << k;
  const SolutionVectors& u = portable.outcome.solution;
  ASSERT_EQ(vector.outcome.solution.Equations(), u.Equations());
  ASSERT_EQ(vector.outcome.solution.Columns(), u.Columns());
  for (int col = 1; col <= u.Columns(); ++col)
    for (int i = 1; i <= u.Equations(); ++i) ASSERT_EQ(vector.outcome.solution.at(i, col), u.at(i, col)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, VectorElimination,
    ::testing::Values(
        FrameCase{"space_leaning_tower", [] { return LeaningTower(frame::kSpaceFrame, 6, 4); }, CalculationResult::Solved},
        FrameCase{"plane_leaning_tower", [] { return LeaningTower(frame::kPlaneFrame, 8, 4); }, CalculationResult::Solved},
        FrameCase{"space_mixed_stiffness", [] { return MixedStiffness(frame::kSpaceFrame, 40); }, CalculationResult::Solved},
        FrameCase{"plane_mixed_stiffness", [] { return MixedStiffness(frame::kPlaneFrame, 45); }, CalculationResult::Solved},
        FrameCase{"space_star", [] { return Star(frame::kSpaceFrame, 60); }, CalculationResult::Solved},
        // Rows beyond the blocks go through "MAT.TMP", the rest through the kernel.
        // 18 blocks hold 96 x 96 entries less one: the last row goes through "MAT.TMP".
        FrameCase{"plane_star_overflowing", [] { return Star(frame::kPlaneFrame, 32); }, CalculationResult::Solved,
                  6 * 512 * 18 + storage::kHeapReserve + 1},
        FrameCase{"space_nearly_singular", [] { return LooseNode(frame::kSpaceFrame, 1e-9f); },
                  CalculationResult::Solved},
        FrameCase{"plane_nearly_singular", [] { return LooseNode(frame::kPlaneFrame, 1e-9f); },
                  CalculationResult::Solved},
        FrameCase{"plane_singular", [] { return LooseNode(frame::kPlaneFrame, 1, true); },
                  CalculationResult::NoSolution}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
