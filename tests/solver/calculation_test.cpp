/*
 * Runs RunCalculation on small frames and compares forces, reactions and displacements with values
 * that statics and beam theory give. FrameBuilder makes the model, TestStore supplies the matrix
 * storage, and RecordingHost keeps the messages, printed lines, key waits and polls; the results
 * are read back from the model itself. The Cantilever tests run for both the space and the plane
 * frame, the others for the one whose rules they need. Refused models are checked by their exact
 * messages and, in several tests, by marker values that must survive in the old results. The last
 * tests size the storage so that a matrix just fits, just fails to fit or spills into a file.
 */
#include "solver/calculation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame_builder.h"
#include "recording_host.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::Section;
using testing::ShownMessage;
using testing::TestStore;

// With these values the moment at the fixed end is kP * kL = 20 and at mid-bar 10.
constexpr float kE = 2e5f, kP = 10, kL = 2;

// Bending in the X-Y plane and the reaction directions of each frame.
struct VariantCase {
  const char* name;
  const frame::Variant* variant;
  // Directions count from 1 within a node, translations first, so the turn about Z is 6 in the
  // space frame and 3 in the plane one.
  int y, rotationZ;  // directions
};

class Cantilever : public ::testing::TestWithParam<VariantCase> {
 protected:
  // A bar along +X, fixed at node 1, loaded by kP along Y at node 2.
  Cantilever() : b(*GetParam().variant, kE), store(*GetParam().variant) {
    b.Node(0, 0, 0);
    b.Node(kL, 0, 0);
    b.Bar(1, 2, section);
    b.Fix(1);
    b.Load(2, GetParam().y, kP);
  }
  // Reactions are stored by support, not by direction. The index works because b.Fix(1) is the
  // first to add supports and adds one per direction in order, so support d holds direction d of
  // node 1.
  float Reaction(int direction) {
    return b.model().loadCase(1).reaction[static_cast<std::size_t>(direction - 1)];
  }

  // Kept as a member so that a test can work out the bending stiffness from the same jz the bar
  // was given.
  Section section;
  FrameBuilder b;
  TestStore store;
  RecordingHost host;
};

TEST_P(Cantilever, GivesTheTextbookForcesReactionsAndDeflection) {
  const CalculationOutcome outcome = RunCalculation(b.model(), store.get(), host);
  ASSERT_EQ(outcome.result, CalculationResult::Solved);
  const frame::BarResult& r = b.model().loadCase(1).barResults[0];
  // Bar results are taken at mid-length: qy is -10 and mz is 10. Going half the length to either
  // end changes the moment by qy * kL / 2 = -10, which gives 20 at the fixed end and 0 at the free
  // one.
  EXPECT_NEAR(r.n, 0, 1e-4);
  EXPECT_NEAR(r.qy, -kP, 1e-4);
  EXPECT_NEAR(r.mz, kP * kL / 2, 1e-4);
  EXPECT_NEAR(r.mz - r.qy * kL / 2, kP * kL, 1e-4);  // at the fixed end
  EXPECT_NEAR(r.mz + r.qy * kL / 2, 0, 1e-4);        // at the free end
  EXPECT_NEAR(r.qz, 0, 1e-4);
  EXPECT_NEAR(r.my, 0, 1e-4);
  EXPECT_NEAR(r.mk, 0, 1e-4);

  const int dof = b.model().dof();
  for (int d = 1; d <= dof; ++d) {
    // Reactions balance the load: -10 along Y, -10 * 2 = -20 about Z and nothing in the other
    // directions.
    const float expected = d == GetParam().y ? -kP : d == GetParam().rotationZ ? -kP * kL : 0;
    EXPECT_NEAR(Reaction(d), expected, 1e-4) << "direction " << d;
  }
  const double ei = double(kE) * section.jz;
  // Tip deflection P L^3 / (3 E J) and tip rotation P L^2 / (2 E J) of a cantilever.
  EXPECT_NEAR(b.model().displacement(1, b.Equation(2, GetParam().y)), kP * kL * kL * kL / (3 * ei), 1e-5);
  EXPECT_NEAR(b.model().displacement(1, b.Equation(2, GetParam().rotationZ)), kP * kL * kL / (2 * ei), 1e-5);
  EXPECT_EQ(host.keysWaited, 0);
}

// The support then takes -kP - 3; what is reported is the stiffness row times the
// displacements, that reaction plus the load on the supported direction.
TEST_P(Cantilever, ALoadOnASupportedDirectionAddsToItsReaction) {
  b.Load(1, GetParam().y, 3);
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  EXPECT_NEAR(Reaction(GetParam().y), (-kP - 3) + 3, 1e-4);
  // The added load sits on the fixed node itself, so it never passes through the bar and the shear
  // stays -10.
  EXPECT_NEAR(b.model().loadCase(1).barResults[0].qy, -kP, 1e-4);
}

TEST_P(Cantilever, ReportsEveryEliminationRow) {
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  // Two nodes give 12 equations in the space frame and 6 in the plane one. The forward pass
  // reports rows 1 to n - 1 and the back substitution rows n down to 2, so the plane frame shows 5
  // + 5 messages, and nothing else may appear among them.
  const int n = 2 * b.model().dof();
  std::vector<ShownMessage> expected;
  for (int r = 1; r < n; ++r)
    expected.push_back({0, std::string(" Прямой ход. Уравнений "_cp) + text::FormatInt(n, 4) +
                               std::string(" Уравнение "_cp) + text::FormatInt(r, 4)});
  for (int r = n; r >= 2; --r)
    expected.push_back({0, std::string(" Обратный ход. Уравнение "_cp) + text::FormatInt(r, 4)});
  EXPECT_EQ(host.messages, expected);
  // One poll per element, support, elimination row and bar at least.
  EXPECT_GE(host.polls, 1 + b.model().ns + 2 * (n - 1) + 1);
}

TEST_P(Cantilever, WithoutSupportsHasNoSolutionAndKeepsTheEarlierResults) {
  // Without supports the frame can move as a rigid body and its matrix is singular. The markers 42
  // and 43 show that a failed elimination leaves the displacements and bar forces of an earlier
  // run in place.
  b.model().ns = 0;
  b.model().displacement(1, 1) = 42;
  b.model().loadCase(1).barResults[0].n = 43;
  const CalculationOutcome outcome = RunCalculation(b.model(), store.get(), host);
  EXPECT_EQ(outcome.result, CalculationResult::NoSolution);
  EXPECT_GE(outcome.failedEquation, 1);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back(), (ShownMessage{1, std::string(" Система не имеет решения"_cp)}));
  EXPECT_EQ(host.keysWaited, 1);
  EXPECT_EQ(b.model().displacement(1, 1), 42);
  EXPECT_EQ(b.model().loadCase(1).barResults[0].n, 43);
}

TEST_P(Cantilever, ZeroLengthBarIsRefusedBeforeAnythingIsComputed) {
  // Only the coordinates coincide; the bar still joins two different node numbers, so the number
  // check alone would let it pass.
  b.model().node(2) = b.model().node(1);
  b.model().displacement(1, 1) = 42;
  EXPECT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::ZeroLengthBar);
  EXPECT_EQ(host.messages,
            (std::vector<ShownMessage>{{0, std::string(" Элемент    1  Стержень нулевой длины"_cp)}}));
  EXPECT_EQ(host.keysWaited, 1);
  EXPECT_EQ(b.model().displacement(1, 1), 42);
  // Only the plane frame also prints a line for this refusal; the space frame must print none.
  if (GetParam().variant == &frame::kPlaneFrame)
    EXPECT_EQ(host.lines, std::vector<std::string>{" ***   nulewaq dlina stervnq 1   ***"});
  else
    EXPECT_TRUE(host.lines.empty());
}

// The second support on an equation copies the row already replaced by the first: its
// reaction is its own prescribed value, which also wins as the displacement.
TEST_P(Cantilever, TwoSupportsOnOneEquationTakeTheLaterPrescribedValue) {
  // Support 1 already prescribes 0.25 for direction 1 of node 1, and the twin prescribes 0.5 for
  // the same equation. The row copied for the twin merely picks out that displacement, so its
  // reaction comes out as 0.5 instead of a force.
  b.model().loadCase(1).supportDisplacement[0] = 0.25f;
  const int twin = b.Support(1, 1, 0.5f);
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  EXPECT_FLOAT_EQ(b.model().displacement(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(b.model().loadCase(1).reaction[static_cast<std::size_t>(twin - 1)], 0.5f);
}

TEST_P(Cantilever, SupportOutsideTheEquationsIsReportedAndIgnored) {
  const int bad = b.Support(1, 1);
  // No equation has the number 0. The stale reaction of 9 set below must be cleared to 0, and the
  // calculation goes on to a solution after one message and one key.
  b.model().support(bad).equation = 0;
  b.model().loadCase(1).reaction[static_cast<std::size_t>(bad - 1)] = 9;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.front(),
            (ShownMessage{0, std::string(" Ошибка в граничных условиях. Опора "_cp) + text::FormatInt(bad, 3) +
                                 std::string(" Направление "_cp) + "   0"}));
  EXPECT_EQ(host.keysWaited, 1);
  EXPECT_EQ(b.model().loadCase(1).reaction[static_cast<std::size_t>(bad - 1)], 0);
  EXPECT_NEAR(b.model().loadCase(1).barResults[0].qy, -kP, 1e-4);
}

TEST_P(Cantilever, EveryLoadCaseIsSolvedInItsOwnColumn) {
  b.model().nlc = 2;
  // Case 2 carries -2 times the load of case 1, so its shear, displacement and reaction must be -2
  // times those of case 1: the shear is 20 against -10. A mix-up of the columns would break the
  // ratio.
  b.model().load(2, b.Equation(2, GetParam().y)) = -2 * kP;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  EXPECT_NEAR(b.model().loadCase(1).barResults[0].qy, -kP, 1e-4);
  EXPECT_NEAR(b.model().loadCase(2).barResults[0].qy, 2 * kP, 1e-4);
  EXPECT_NEAR(b.model().displacement(2, b.Equation(2, GetParam().y)),
              -2 * b.model().displacement(1, b.Equation(2, GetParam().y)), 1e-6);
  EXPECT_NEAR(b.model().loadCase(2).reaction[static_cast<std::size_t>(GetParam().y - 1)], 2 * kP, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Frames, Cantilever,
                         ::testing::Values(VariantCase{"space", &frame::kSpaceFrame, 2, 6},
                                           VariantCase{"plane", &frame::kPlaneFrame, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The load of 30 along the unit vector (2, 1, -2) / 3 has the components 20, 10 and -20, so the
// skew bar carries n = 30 and no shear or moment. Equations 7 and 8 are the X and Y translations
// of node 2, as node 1 takes the first six; they get 2/3 and 1/3 of the elongation.
TEST(Calculation, BarInPureTensionCarriesOnlyItsAxialForce) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  b.Node(1, 2, 3);
  b.Node(3, 3, 1);  // length 3 along (2, 1, -2) / 3
  const Section section;
  b.Bar(1, 2, section);
  b.Fix(1);
  const float p = 30;
  b.Load(2, 1, p * 2 / 3);
  b.Load(2, 2, p / 3);
  b.Load(2, 3, -p * 2 / 3);
  TestStore store(frame::kSpaceFrame);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  const frame::BarResult& r = b.model().loadCase(1).barResults[0];
  EXPECT_NEAR(r.n, p, 1e-4);
  for (const float other : {r.qy, r.qz, r.my, r.mz, r.mk}) EXPECT_NEAR(other, 0, 1e-4);
  const double elongation = p * 3 / (double(kE) * section.f);
  EXPECT_NEAR(b.model().displacement(1, 7), elongation * 2 / 3, 1e-6);
  EXPECT_NEAR(b.model().displacement(1, 8), elongation / 3, 1e-6);
}

TEST(Calculation, PanelsStiffenTheFrameAndHaveNoForces) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  const float corners[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (const auto& c : corners) b.Node(c[0], c[1], 0);
  // The remainder closes the ring: bar 4 runs from node 4 back to node 1.
  for (int k = 1; k <= 4; ++k) b.Bar(k, k % 4 + 1);
  b.Fix(1);
  b.Fix(2);
  b.Load(3, 1, kP);
  TestStore store(frame::kSpaceFrame);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  // Copied before the panel is added, because the second calculation writes its displacements over
  // these.
  const float frameOnly = b.model().displacement(1, b.Equation(3, 1));
  b.Panel(1, 2, 3, 4, 0.05f);
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  EXPECT_LT(b.model().displacement(1, b.Equation(3, 1)), frameOnly / 10);
  // The load goes down to the fixed nodes, through the bars and the panel together.
  float sumX = 0;
  // Supports of nodes 1 and 2 lie mixed in one list, so those along X are picked by the direction
  // of their equation. Their sum must balance the whole load, whatever share the panel takes.
  for (int s = 1; s <= b.model().ns; ++s)
    if (frame::DirectionOfEquation(6, b.model().support(s).equation) == 1)
      sumX += b.model().loadCase(1).reaction[static_cast<std::size_t>(s - 1)];
  EXPECT_NEAR(sumX, -kP, 1e-4);
}

TEST(Calculation, MaterialZeroBecomesMaterialOne) {
  FrameBuilder b(frame::kPlaneFrame, kE);
  b.Node(0, 0);
  b.Node(kL, 0);
  b.Bar(1, 2);
  // Zero is not an error, unlike a number above the material count: the calculation writes 1 into
  // the model's bar and uses that material.
  b.model().bar(1).material = 0;
  b.Fix(1);
  b.Load(2, 1, kP);
  TestStore store(frame::kPlaneFrame);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  EXPECT_EQ(b.model().bar(1).material, 1);
  EXPECT_NEAR(b.model().loadCase(1).barResults[0].n, kP, 1e-4);
}

TEST(Calculation, ReportsEveryModelErrorAndComputesNothing) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  for (int k = 0; k < 6; ++k) b.Node(float(k), 0, 0);
  b.Bar(1, 2);
  b.Bar(2, 3);
  b.Bar(3, 90);
  // This bar is valid and ties node 6 to the frame, which leaves only nodes 4 and 5 unconnected.
  b.Bar(6, 3);
  b.Panel(1, 2, 0, 3, 0.1f);
  b.Fix(1);
  b.model().bar(2).material = 3;  // beyond NM = 1
  b.model().panel(1).material = 7;
  b.model().displacement(1, 1) = 42;
  TestStore store(frame::kSpaceFrame);
  RecordingHost host;
  EXPECT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::ModelErrors);
  // The messages come in the order of the checks: bars by number, then panels, with nodes before
  // materials, then unconnected nodes. Panels are numbered from 1 again, so element 1 here is the
  // panel. Each message waits for its own key, six in all.
  const std::vector<ShownMessage> expected = {
      {0, std::string(" Элемент    2  Материал    3  Номер материала выходит за границы"_cp)},
      {0, std::string(" Элемент    3  Узел   90  Номер узла выходит за границы"_cp)},
      {0, std::string(" Элемент    1  Узел    0  Номер узла выходит за границы"_cp)},
      {0, std::string(" Элемент    1  Материал    7  Номер материала выходит за границы"_cp)},
      {0, std::string(" Узел    4 не связан с элементами"_cp)},
      {0, std::string(" Узел    5 не связан с элементами"_cp)},
  };
  EXPECT_EQ(host.messages, expected);
  EXPECT_EQ(host.keysWaited, 6);
  EXPECT_EQ(b.model().displacement(1, 1), 42);
}

TEST(Calculation, PlaneFrameComparesNodeNumbersWithoutTheHingeSign) {
  FrameBuilder b(frame::kPlaneFrame, kE);
  b.Node(0, 0);
  b.Node(1, 0);
  // A negative number marks a hinge at that end, so -2 means node 2 and passes, while -5 is
  // reported as node 5 of a model with two nodes.
  b.Bar(1, -2);
  b.Bar(-2, -5);
  TestStore store(frame::kPlaneFrame);
  RecordingHost host;
  EXPECT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::ModelErrors);
  EXPECT_EQ(host.messages,
            (std::vector<ShownMessage>{
                {0, std::string(" Элемент    2  Узел    5  Номер узла выходит за границы"_cp)}}));
}

TEST(Calculation, PanelWithCoincidentCornersIsRefused) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  b.Node(0, 0, 0);
  b.Node(1, 0, 0);
  b.Node(1, 1, 0);
  b.Bar(1, 2);
  b.Bar(2, 3);
  // Corners 3 and 4 are the same node. The refusal shares the result code of a zero-length bar and
  // is told apart by its message.
  b.Panel(1, 2, 3, 3, 0.1f);
  b.Fix(1);
  TestStore store(frame::kSpaceFrame);
  RecordingHost host;
  EXPECT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::ZeroLengthBar);
  EXPECT_EQ(host.messages,
            (std::vector<ShownMessage>{{0, std::string(" Элемент    1  Панель с совпадающими узлами"_cp)}}));
}

// A chain of bars with its first node fixed.
FrameBuilder Chain(const frame::Variant& v, int nodes) {
  FrameBuilder b(v, kE);
  // Nodes stand 1 apart, so a chain of n nodes is n - 1 long.
  for (int k = 0; k < nodes; ++k) b.Node(float(k), 0, 0);
  for (int k = 1; k < nodes; ++k) b.Bar(k, k + 1);
  b.Fix(1);
  return b;
}

// Nine blocks of 1024 entries: a node capacity of 16, yet 96 equations and their supports
// need more than 9 x 1024 entries.
constexpr std::int64_t kNineSpaceBlocks = 9 * 6144 + 6000 + 1;

// The heap budget sets how many matrix blocks the store can have, and with them which of the two
// capacity messages the chain of nodes must cause.
struct CapacityCase {
  const char* name;
  const frame::Variant* variant;
  std::int64_t heapBudget;
  int nodes;
  std::string_view message;
};

class OverCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(OverCapacity, IsRefusedWithoutTouchingTheStore) {
  const CapacityCase& c = GetParam();
  FrameBuilder b = Chain(*c.variant, c.nodes);
  TestStore store(*c.variant, c.heapBudget);
  RecordingHost host;
  EXPECT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::OverCapacity);
  EXPECT_EQ(host.messages, (std::vector<ShownMessage>{{0, std::string(c.message)}}));
  EXPECT_EQ(host.keysWaited, 1);
}

// Nine blocks hold 9216 entries, exactly 96 x 96, the square matrix of 16 nodes. A 17th node is
// over the node capacity; 16 nodes pass that check, but their 6 support rows need 96 x 102 = 9792
// entries. A budget of 0 leaves no block at all, so even two nodes are too many.
INSTANTIATE_TEST_SUITE_P(
    Stores, OverCapacity,
    ::testing::Values(
        CapacityCase{"space_more_nodes_than_capacity", &frame::kSpaceFrame, kNineSpaceBlocks, 17,
                     "***   Много узлов. Для расчета используйте автономную программу   ***"_cp},
        CapacityCase{"space_support_rows_do_not_fit", &frame::kSpaceFrame, kNineSpaceBlocks, 16,
                     "***   Не хватает памяти для матрицы жесткости   ***"_cp},
        CapacityCase{"plane_without_blocks", &frame::kPlaneFrame, 0, 2,
                     "***   Много узлов. Для расчета используйте автономную программу   ***"_cp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculation, SpaceFrameFillsTheStoreToItsCapacity) {
  // 15 nodes: 90 x (90 + 6) entries fit into the nine blocks.
  FrameBuilder b = Chain(frame::kSpaceFrame, 15);
  b.Load(15, 2, kP);
  TestStore store(frame::kSpaceFrame, kNineSpaceBlocks);
  ASSERT_EQ(store.get().NodeCapacity(), 16);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  // Shear is the same along the whole chain, so the first bar carries the load put on node 15.
  EXPECT_NEAR(b.model().loadCase(1).barResults[0].qy, -kP, 1e-4);
}

// The square part, 30 x 30 = 900 entries, fits into 1024, while 11 nodes would need 33 x 33 =
// 1089. The 5 support rows, three from the fixed node and two added here, bring the total to 1050,
// which the space frame would refuse and the plane frame puts partly into a file.
TEST(Calculation, PlaneFrameSetsItsStoreUpAnewAndKeepsSupportRowsInTheOverflowFile) {
  // Two blocks hold 1024 entries: the node capacity is 10, and 30 x (30 + 5) entries overflow.
  FrameBuilder b = Chain(frame::kPlaneFrame, 10);
  b.Support(9, 1);  // axial supports change nothing without axial loads
  b.Support(10, 1);
  b.Load(10, 2, kP);
  TestStore store(frame::kPlaneFrame, 2 * 3072 + 6001);
  const std::filesystem::path overflow = store.get().OverflowPath();
  // A file left by an earlier run would satisfy the checks below, so it is removed first.
  std::filesystem::remove(overflow);
  RecordingHost host;
  ASSERT_EQ(RunCalculation(b.model(), store.get(), host).result, CalculationResult::Solved);
  EXPECT_EQ(store.get().NodeCapacity(), 10);
  EXPECT_TRUE(std::filesystem::exists(overflow));
  EXPECT_GT(std::filesystem::file_size(overflow), 0u);
  // Bar 9 is the last one, next to the load. Reactions 1 and 2, counted from 0, are the Y force
  // and the moment at node 1; with an arm of 9 the moment is -90, which comes out right only if
  // the rows kept in the file are read back intact.
  EXPECT_NEAR(b.model().loadCase(1).barResults[8].qy, -kP, 1e-4);
  EXPECT_NEAR(b.model().loadCase(1).reaction[1], -kP, 1e-4);
  EXPECT_NEAR(b.model().loadCase(1).reaction[2], -9 * kP, 1e-4);
}

}  // namespace
}  // namespace solver
