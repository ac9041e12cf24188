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
  // Sections with a large F L^2 / J: the axial entries of a leaning bar's matrix dwarf its
  // bending entries, which then keep only what survives the larger ones' rounding.
  bool slender;
};

Section RandomSection(Random& r, bool withAngle, bool slender) {
  Section s;
  const double inertia = slender ? 5e-6 : 2e-4;
  s.f = float(r.Uniform(0.04, 0.09));
  s.jy = float(r.Uniform(inertia, 3.5 * inertia));
  s.jz = float(r.Uniform(inertia, 3.5 * inertia));
  s.jk = float(r.Uniform(inertia, 3.5 * inertia));
  s.angle = withAngle ? float(r.Uniform(-90, 90)) : 0;
  return s;
}

// Nodes on a jittered grid, a tree of rigid bars from node 1, which is fixed, each node hung
// on a neighbour before it, and bars closing loops between neighbours; a few more supports,
// one of them moved; loads on every node.
frame::FrameModel Generate(const FrameCase& c) {
  Random r(c.seed);
  const bool plane = c.variant == &frame::kPlaneFrame;
  FrameBuilder b(*c.variant, 2e7f);
  const int columns = 4, rows = 3, layers = plane ? 1 : 2;
  const double jitter = c.slender ? 0.7 : 0.4;  // slender bars lean further
  for (int k = 0; k < layers; ++k)
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i)
        b.Node(float(2 * i + r.Uniform(-jitter, jitter)), float(2 * j + r.Uniform(-jitter, jitter)),
               plane ? 0 : float(2 * k + r.Uniform(-jitter, jitter)));
  if (!plane) {
    // A column standing exactly upright, and one hanging down, with section angles.
    const frame::Node base = b.model().node(1);
    const int top = b.Node(base.x, base.y + 2.5f, base.z);
    const int bottom = b.Node(base.x, base.y - 1.5f, base.z);
    b.Bar(1, top, RandomSection(r, true, c.slender));
    b.Bar(1, bottom, RandomSection(r, true, c.slender));
  }
  const int grid = columns * rows * layers;
  const auto nodeAt = [&](int i, int j, int l) { return 1 + i + columns * (j + rows * l); };
  for (int k = 2; k <= grid; ++k) {
    const int i = (k - 1) % columns, j = (k - 1) / columns % rows, l = (k - 1) / (columns * rows);
    int before[3], count = 0;
    if (i > 0) before[count++] = nodeAt(i - 1, j, l);
    if (j > 0) before[count++] = nodeAt(i, j - 1, l);
    if (l > 0) before[count++] = nodeAt(i, j, l - 1);
    b.Bar(before[r.Below(count)], k, RandomSection(r, !plane, c.slender));
  }
  for (int extra = 0; extra < 8; ++extra) {
    // To the next node along Y or Z, or diagonally one further along X.
    const int i = r.Below(columns - 1), j = r.Below(rows - 1), l = plane ? 0 : r.Below(layers - 1);
    const bool alongZ = !plane && r.Uniform(0, 1) < 0.5;
    const int from = nodeAt(i, j, l), to = nodeAt(i + r.Below(2), j + (alongZ ? 0 : 1), l + (alongZ ? 1 : 0));
    const bool hingeStart = c.hinges && r.Uniform(0, 1) < 0.5, hingeEnd = c.hinges && r.Uniform(0, 1) < 0.5;
    b.Bar(hingeStart ? -from : from, hingeEnd ? -to : to, RandomSection(r, !plane, c.slender));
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
  const CalculationOutcome outcome = RunCalculation(model, store.get(), host);
  ASSERT_EQ(outcome.result, CalculationResult::Solved);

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
  EXPECT_LT(EquilibriumResidual(model, 1, outcome.solution.Column(1)), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AgainstReference,
    ::testing::Values(FrameCase{"space", &frame::kSpaceFrame, 11, false, false, false},
                      FrameCase{"space_other", &frame::kSpaceFrame, 29, false, false, false},
                      FrameCase{"space_with_panel", &frame::kSpaceFrame, 47, true, false, false},
                      FrameCase{"space_slender", &frame::kSpaceFrame, 3, false, false, true},
                      FrameCase{"space_slender_other", &frame::kSpaceFrame, 83, false, false, true},
                      FrameCase{"space_slender_with_panel", &frame::kSpaceFrame, 19, true, false, true},
                      FrameCase{"plane", &frame::kPlaneFrame, 5, false, false, false},
                      FrameCase{"plane_with_hinges", &frame::kPlaneFrame, 13, false, true, false},
                      FrameCase{"plane_with_hinges_other", &frame::kPlaneFrame, 71, false, true, false},
                      FrameCase{"plane_slender", &frame::kPlaneFrame, 7, false, false, true},
                      FrameCase{"plane_slender_with_hinges", &frame::kPlaneFrame, 37, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
