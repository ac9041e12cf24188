// Critical load factors against Euler's loads of a pinned and of a cantilever column, with the
// axial forces from the linear calculation, on the dense path and on the Lanczos iteration; a
// frame the load does not compress has none.

#include "solver/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/code_page.h"
#include "eigen_paths.h"
#include "frame_builder.h"
#include "recording_host.h"
#include "solver/sparse_calculation.h"

namespace solver {
namespace {

using testing::EigenPath;
using testing::FrameBuilder;
using testing::RecordingHost;
using testing::Section;

constexpr double kPi = std::numbers::pi;
constexpr double kE = 2e5, kHeight = 400, kJ = 80, kLoad = 10;
constexpr int kElements = 4;

struct Column {
  const char* name;
  const frame::Variant* variant;
  bool cantilever;  // fixed at the foot and free at the top, or pinned at both ends
};


// A column along Y of kElements bars, loaded at the top by force along Y; returns the top node.
int BuildColumn(FrameBuilder& b, bool cantilever, float force) {
  const bool space = b.model().dof() == 6;
  const Section section{20, static_cast<float>(kJ), static_cast<float>(kJ), 1e4f};
  int last = b.Node(0, 0);
  const int foot = last;
  for (int i = 1; i <= kElements; ++i) {
    const int next = b.Node(0, static_cast<float>(kHeight * i / kElements));
    b.Bar(last, next, section);
    last = next;
  }
  if (cantilever) {
    b.Fix(foot);
  } else {
    // Translations at the foot, sideways at the top, and the turn about the column's axis.
    for (int d = 1; d <= (space ? 3 : 2); ++d) b.Support(foot, d);
    b.Support(last, 1);
    if (space) {
      b.Support(last, 3);
      b.Support(foot, 5);
    }
  }
  b.Load(last, 2, force);
  return last;
}

// The linear calculation's axial forces; stiffness, when given, keeps its factor.
std::vector<double> LinearAxialForces(frame::FrameModel& model, FactoredStiffness* stiffness = nullptr) {
  RecordingHost host;
  StageObserver stages;
  CalculationResults results;
  EXPECT_EQ(RunSparseCalculation(model, host, {}, stages, results, stiffness).result, CalculationResult::Solved);
  return CombinedAxialForces(results, {1});
}

// The dense path and the iteration, each on a factor of its own or on the linear calculation's.
struct BucklingPath {
  EigenPath path;
  bool reused;
};
constexpr BucklingPath kBucklingPaths[] = {{testing::kEigenPaths[0], false},
                                           {testing::kEigenPaths[1], false},
                                           {testing::kEigenPaths[1], true}};

class Euler : public ::testing::TestWithParam<std::tuple<Column, BucklingPath>> {};

TEST_P(Euler, LowestFactorIsEulersLoadOverTheLoad) {
  const auto& [column, path] = GetParam();
  FrameBuilder b(*column.variant, static_cast<float>(kE));
  const int top = BuildColumn(b, column.cantilever, static_cast<float>(-kLoad));
  FactoredStiffness linear;
  const std::vector<double> n = LinearAxialForces(b.model(), &linear);
  RecordingHost host;
  const EigenResults r =
      BucklingFactors(b.model(), n, 3, host, {path.reused ? &linear : nullptr, path.path.denseLimit});
  ASSERT_EQ(r.outcome, EigenOutcome::Found);
  ASSERT_EQ(r.values.size(), 3u);
  const double effective = column.cantilever ? 2 * kHeight : kHeight;
  const double critical = kPi * kPi * kE * kJ / (effective * effective) / kLoad;
  EXPECT_NEAR(r.values[0], critical, 1e-3 * critical);
  // The space frame's column is as stiff in both planes: the same factor twice.
  if (column.variant->dofPerNode == 6) {
    EXPECT_NEAR(r.values[1], critical, 1e-3 * critical);
  }
  // The shape moves sideways, the cantilever's top most (in either plane of the space frame).
  const auto at = [&](int direction) { return std::fabs(r.shapes[0][static_cast<std::size_t>(b.Equation(top, direction) - 1)]); };
  EXPECT_NEAR(at(2), 0, 1e-9);
  if (column.cantilever) {
    EXPECT_DOUBLE_EQ(std::max(at(1), column.variant->dofPerNode == 6 ? at(3) : 0.0), 1.0);
  }
  EXPECT_TRUE(host.messages.empty());
}

constexpr Column kColumns[] = {{"plane_pinned", &frame::kPlaneFrame, false},
                               {"plane_cantilever", &frame::kPlaneFrame, true},
                               {"space_pinned", &frame::kSpaceFrame, false},
                               {"space_cantilever", &frame::kSpaceFrame, true}};

INSTANTIATE_TEST_SUITE_P(Columns, Euler, ::testing::Combine(::testing::ValuesIn(kColumns), ::testing::ValuesIn(kBucklingPaths)),
                         [](const auto& info) {
                           const BucklingPath& path = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + path.path.name +
                                  (path.reused ? "_reused" : "");
                         });

// A column pulled at the top, and one pushed sideways only, do not lose stability.
TEST(BucklingRefusal, NoCompressionIsReported) {
  for (const int direction : {2, 1}) {
    FrameBuilder b(frame::kPlaneFrame, static_cast<float>(kE));
    const int top = BuildColumn(b, true, 0);
    b.Load(top, direction, static_cast<float>(kLoad));
    const std::vector<double> n = LinearAxialForces(b.model());
    RecordingHost host;
    const EigenResults r = BucklingFactors(b.model(), n, 3, host);
    EXPECT_EQ(r.outcome, EigenOutcome::NoCompression) << direction;
    EXPECT_TRUE(r.values.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.starts_with(" Нет сжатых стержней"_cp));
  }
}

}  // namespace
}  // namespace solver
