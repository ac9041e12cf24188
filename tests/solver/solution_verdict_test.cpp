// Hostile frames get one verdict from the exact elimination and the sparse factorization: a
// mechanism or an impossible section is refused by both with the earlier results kept, and a
// frame that only double precision can answer is refused by the exact path, never answered wrongly.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/code_page.h"
#include "frame_builder.h"
#include "recording_host.h"
#include "solver/calculation.h"
#include "solver/sparse_calculation.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::Section;
using testing::TestStore;

constexpr float kE = 2e5f;

// A portal of two columns and a beam in the X-Y plane, the feet fixed, pushed sideways at the
// top of the first column.
FrameBuilder Portal(const frame::Variant& variant, float modulus = kE) {
  FrameBuilder b(variant, modulus);
  b.Node(0, 0);
  b.Node(0, 3);
  b.Node(4, 3);
  b.Node(4, 0);
  for (int k = 1; k <= 3; ++k) b.Bar(k, k + 1);
  b.Fix(1);
  b.Fix(4);
  b.Load(2, 1, 10);
  return b;
}

struct HostileCase {
  const char* name;
  std::function<void(FrameBuilder&)> change;
  CalculationResult exact, sparse;
  const char* message;  // UTF-8, a fragment of the last message shown; "" when solved
};

std::string LastMessage(const RecordingHost& host) {
  return host.messages.empty() ? std::string() : text::Cp866ToUtf8(host.messages.back().text);
}

void Stiffen(frame::Bar& bar, float value) { bar.f = bar.jy = bar.jz = bar.jk = value; }

// The second foot let go, the beam and the second column made `stiffness` strong in every
// section value and the first column 0.01: all hangs on that column.
void HangOnSlenderColumn(FrameBuilder& b, float stiffness) {
  b.model().ns /= 2;
  Stiffen(b.model().bar(1), 0.01f);
  Stiffen(b.model().bar(2), stiffness);
  Stiffen(b.model().bar(3), stiffness);
}

class Verdict : public ::testing::TestWithParam<std::tuple<const frame::Variant*, HostileCase>> {
 protected:
  const frame::Variant& variant() const { return *std::get<0>(GetParam()); }
  const HostileCase& hostile() const { return std::get<1>(GetParam()); }

  // The portal changed by the case, with an earlier result that a refusal must keep.
  FrameBuilder Model() const {
    FrameBuilder b = Portal(variant());
    hostile().change(b);
    b.model().displacement(1, 4) = 42;
    return b;
  }

  void ExpectVerdict(const CalculationOutcome& outcome, CalculationResult expected, FrameBuilder& b,
                     const RecordingHost& host) {
    EXPECT_EQ(outcome.result, expected) << LastMessage(host);
    if (expected == CalculationResult::Solved) return;
    // Where the balance is lost is named.
    if (expected == CalculationResult::IllConditioned) {
      EXPECT_GT(outcome.failedEquation, 0);
      EXPECT_NE(LastMessage(host).find(" (узел "), std::string::npos) << LastMessage(host);
    }
    EXPECT_NE(LastMessage(host).find(hostile().message), std::string::npos) << LastMessage(host);
    EXPECT_EQ(b.model().displacement(1, 4), 42);
  }
};

TEST_P(Verdict, BothSolversJudgeTheFrameAlike) {
  FrameBuilder exact = Model();
  TestStore store(variant());
  RecordingHost exactHost;
  ExpectVerdict(RunCalculation(exact.model(), store.get(), exactHost), hostile().exact, exact, exactHost);

  FrameBuilder sparse = Model();
  RecordingHost sparseHost;
  StageObserver stages;
  CalculationResults results;
  ExpectVerdict(RunSparseCalculation(sparse.model(), sparseHost, {}, stages, results), hostile().sparse, sparse,
                sparseHost);
}

const HostileCase kHostile[] = {
    {"no_supports", [](FrameBuilder& b) { b.model().ns = 0; }, CalculationResult::NoSolution,
     CalculationResult::NoSolution, " Система не имеет решения"},
    // The portal turns about its one pinned foot.
    {"one_foot_pinned", [](FrameBuilder& b) { b.model().ns = 2; }, CalculationResult::NoSolution,
     CalculationResult::NoSolution, " Система не имеет решения"},
    {"negative_area", [](FrameBuilder& b) { b.model().bar(2).f = -60; }, CalculationResult::ModelErrors,
     CalculationResult::ModelErrors, " Элемент 2: площадь сечения F = -60.00 должна быть положительной"},
    {"zero_bending_inertia", [](FrameBuilder& b) { b.model().bar(3).jz = 0; }, CalculationResult::ModelErrors,
     CalculationResult::ModelErrors, " Элемент 3: момент инерции J"},
    {"tiny_negative_inertia", [](FrameBuilder& b) { b.model().bar(1).jz = -1e-4f; },
     CalculationResult::ModelErrors, CalculationResult::ModelErrors, " = -0.0001 должен быть положительным"},
    {"negative_modulus", [](FrameBuilder& b) { b.model().modulus(1) = -kE; }, CalculationResult::ModelErrors,
     CalculationResult::ModelErrors,
     " Элемент 3: модуль упругости E = -200000.00 (материал 1) должен быть положительным"},
    // Stiff members hanging on one slender column: the store's reals lose the column's
    // stiffness, double precision keeps enough of it; a stiffer load leaves nothing to either.
    {"slender_column_under_stiff_members", [](FrameBuilder& b) { HangOnSlenderColumn(b, 1e7f); },
     CalculationResult::IllConditioned, CalculationResult::Solved, " Система плохо обусловлена: невязка "},
    {"slender_column_under_rigid_members", [](FrameBuilder& b) { HangOnSlenderColumn(b, 1e12f); },
     CalculationResult::NoSolution, CalculationResult::NoSolution, " Система не имеет решения"},
    // Stiffness beyond the range of the store's reals.
    {"modulus_beyond_the_store",
     [](FrameBuilder& b) {
       b.model().modulus(1) = 1e38f;
       for (int k = 1; k <= 3; ++k) Stiffen(b.model().bar(k), 1e4f);
     },
     CalculationResult::NoSolution, CalculationResult::Solved, " Система не имеет решения"},
};

TEST(Verdict, APanelWithoutThicknessIsRefusedByBoth) {
  const auto model = [] {
    FrameBuilder b = Portal(frame::kSpaceFrame);
    b.Panel(1, 2, 3, 4, -0.5f);
    return b;
  };
  const std::string refusal = " Панель 1: толщина = -0.50 должна быть положительной";
  FrameBuilder exact = model();
  TestStore store(frame::kSpaceFrame);
  RecordingHost exactHost;
  EXPECT_EQ(RunCalculation(exact.model(), store.get(), exactHost).result, CalculationResult::ModelErrors);
  EXPECT_EQ(LastMessage(exactHost), refusal);

  FrameBuilder sparse = model();
  RecordingHost sparseHost;
  StageObserver stages;
  CalculationResults results;
  EXPECT_EQ(RunSparseCalculation(sparse.model(), sparseHost, {}, stages, results).result,
            CalculationResult::ModelErrors);
  EXPECT_EQ(LastMessage(sparseHost), refusal);
}

// What the sparse path answers where the exact one refuses is the answer: the sway of the portal
// whose stiff members the exact path still solves soundly, to the stiff members' share of it.
TEST(Verdict, TheSparseAnswerToTheSlenderColumnIsTheFramesOwn) {
  FrameBuilder soft = Portal(frame::kPlaneFrame);
  HangOnSlenderColumn(soft, 1e3f);
  TestStore store(frame::kPlaneFrame);
  RecordingHost host;
  const CalculationOutcome reference = RunCalculation(soft.model(), store.get(), host);
  ASSERT_EQ(reference.result, CalculationResult::Solved);

  FrameBuilder stiff = Portal(frame::kPlaneFrame);
  HangOnSlenderColumn(stiff, 1e7f);
  StageObserver stages;
  CalculationResults results;
  ASSERT_EQ(RunSparseCalculation(stiff.model(), host, {}, stages, results).result, CalculationResult::Solved);
  const int sway = stiff.Equation(2, 1);
  const auto expected = static_cast<double>(reference.solution.at(sway, 1));
  EXPECT_NEAR(results.cases[0].displacement[static_cast<std::size_t>(sway - 1)], expected, 1e-3 * std::fabs(expected));
}

INSTANTIATE_TEST_SUITE_P(Frames, Verdict,
                         ::testing::Combine(::testing::Values(&frame::kPlaneFrame, &frame::kSpaceFrame),
                                            ::testing::ValuesIn(kHostile)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)->extension.substr(1)) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace solver
