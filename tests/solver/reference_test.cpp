// The calculation against the textbook reference on generated frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame_builder.h"
#include "recording_host.h"
#include "reference_frame.h"
#include "solver/calculation.h"
#include "solver/equilibrium.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::RecordingHost;
using testing::ReferenceResults;
using testing::Section;
using testing::TestStore;

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  double Uniform(double low, double high) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return low + (high - low) * static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  int Below(int n) { return std::min(n - 1, static_cast<int>(Uniform(0, n))); }

 private:
  std::uint64_t state_;
};

struct FrameCase {
  const char* name;
  const frame::Variant* variant;
  std::uint64_t seed;
  bool panel;   // space frame: a panel on four grid nodes
  bool hinges;  // plane frame: hinges on the bars that close loops
};

// Stocky sections: single-precision element matrices of slender, flexible frames would blur
// the results beyond the decimals compared.
Section RandomSection(Random& r, bool withAngle) {
  Section s;
  s.f = float(r.Uniform(0.04, 0.09));
  s.jy = float(r.Uniform(2e-4, 7e-4));
  s.jz = float(r.Uniform(2e-4, 7e-4));
  s.jk = float(r.Uniform(2e-4, 7e-4));
  s.angle = withAngle ? float(r.Uniform(-90, 90)) : 0;
  return s;
}

// Nodes on a jittered grid, a tree of rigid bars from node 1, which is fixed, each node hung
// on a neighbour before it, and bars closing loops between neighbours; a few more supports,
// one of them moved; loads on every node.
frame::FrameModel Generate(const FrameCase& c) {
  Random r(c.seed);
  const bool plane = c.variant->IsPlane();
  FrameBuilder b(*c.variant, 2e7f);
  const int columns = 4, rows = 3, layers = plane ? 1 : 2;
  for (int k = 0; k < layers; ++k)
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i)
        b.Node(float(2 * i + r.Uniform(-0.4, 0.4)), float(2 * j + r.Uniform(-0.4, 0.4)),
               plane ? 0 : float(2 * k + r.Uniform(-0.4, 0.4)));
  if (!plane) {
    // A column standing exactly upright, and one hanging down, with section angles.
    const frame::Node base = b.model().node(1);
    const int top = b.Node(base.x, base.y + 2.5f, base.z);
    const int bottom = b.Node(base.x, base.y - 1.5f, base.z);
    b.Bar(1, top, RandomSection(r, true));
    b.Bar(1, bottom, RandomSection(r, true));
  }
  const int grid = columns * rows * layers;
  const auto nodeAt = [&](int i, int j, int l) { return 1 + i + columns * (j + rows * l); };
  for (int k = 2; k <= grid; ++k) {
    const int i = (k - 1) % columns, j = (k - 1) / columns % rows, l = (k - 1) / (columns * rows);
    int before[3], count = 0;
    if (i > 0) before[count++] = nodeAt(i - 1, j, l);
    if (j > 0) before[count++] = nodeAt(i, j - 1, l);
    if (l > 0) before[count++] = nodeAt(i, j, l - 1);
    b.Bar(before[r.Below(count)], k, RandomSection(r, !plane));
  }
  for (int extra = 0; extra < 8; ++extra) {
    // To the next node along Y or Z, or diagonally one further along X.
    const int i = r.Below(columns - 1), j = r.Below(rows - 1), l = plane ? 0 : r.Below(layers - 1);
    const bool alongZ = !plane && r.Uniform(0, 1) < 0.5;
    const int from = nodeAt(i, j, l), to = nodeAt(i + r.Below(2), j + (alongZ ? 0 : 1), l + (alongZ ? 1 : 0));
    const bool hingeStart = c.hinges && r.Uniform(0, 1) < 0.5, hingeEnd = c.hinges && r.Uniform(0, 1) < 0.5;
    b.Bar(hingeStart ? -from : from, hingeEnd ? -to : to, RandomSection(r, !plane));
  }
  if (c.panel) b.Panel(6, 7, 11, 10, 0.05f);  // on a face of the grid, off the fixed node
  b.Fix(1);
  const int dof = b.model().dof();
  for (int extra = 0; extra < 3; ++extra) b.Support(2 + 3 * extra, 1 + r.Below(dof), extra == 0 ? 0.01f : 0);
  for (int k = 1; k <= b.model().nn; ++k)
    for (int d = 1; d <= dof; ++d)
      b.Load(k, d, float(d <= (plane ? 2 : 3) ? r.Uniform(-10, 10) : r.Uniform(-5, 5)));
  return b.model();
}

class AgainstReference : public ::testing::TestWithParam<FrameCase> {};

TEST_P(AgainstReference, AgreesToTheDecimalsTheModelFileCarries) {
  frame::FrameModel model = Generate(GetParam());
  const ReferenceResults expected = testing::ReferenceSolve(model);
  TestStore store(model.variant());
  RecordingHost host;
  ASSERT_EQ(RunCalculation(model, store.get(), host).result, CalculationResult::Solved);

  const int dof = model.dof();
  for (int e = 1; e <= model.Equations(); ++e) {
    const bool rotation = frame::DirectionOfEquation(dof, e) > (dof == 3 ? 2 : 3);
    EXPECT_NEAR(model.displacement(1, e), expected.displacement[static_cast<std::size_t>(e - 1)],
                rotation ? 1e-5 : 1e-4)
        << "equation " << e;
  }
  double scale = 0;
  for (const auto& f : expected.forces)
    for (const double v : f) scale = std::max(scale, std::fabs(v));
  for (const double v : expected.reaction) scale = std::max(scale, std::fabs(v));
  const double tolerance = 0.01 * std::max(1.0, scale / 1000);
  for (int s = 1; s <= model.ns; ++s)
    EXPECT_NEAR(model.loadCase(1).reaction[static_cast<std::size_t>(s - 1)],
                expected.reaction[static_cast<std::size_t>(s - 1)], tolerance)
        << "support " << s;
  for (int bar = 1; bar <= model.nb; ++bar) {
    const frame::BarResult& r = model.loadCase(1).barResults[static_cast<std::size_t>(bar - 1)];
    const auto& f = expected.forces[static_cast<std::size_t>(bar - 1)];
    const float actual[6] = {r.n, r.qy, r.qz, r.my, r.mz, r.mk};
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_NEAR(actual[i], f[i], tolerance) << "bar " << bar << " force "
                                              << "N Qy Qz My Mz Mk"[3 * i];
  }
  EXPECT_LT(EquilibriumResidual(model, 1), 1e-2);  // single-precision displacements
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AgainstReference,
    ::testing::Values(FrameCase{"space", &frame::kSpaceFrame, 11, false, false},
                      FrameCase{"space_other", &frame::kSpaceFrame, 29, false, false},
                      FrameCase{"space_with_panel", &frame::kSpaceFrame, 47, true, false},
                      FrameCase{"plane", &frame::kPlaneFrame, 5, false, false},
                      FrameCase{"plane_with_hinges", &frame::kPlaneFrame, 13, false, true},
                      FrameCase{"plane_with_hinges_other", &frame::kPlaneFrame, 71, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
