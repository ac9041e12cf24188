// Natural frequencies against textbook results: a cantilever's bending frequencies with the
// mass spread along it, a massless cantilever with a tip mass, and the refusals of a mechanism
// and of a frame without masses. Each on the dense path and on the Lanczos iteration.

#include "solver/natural_frequencies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/code_page.h"
#include "eigen_paths.h"
#include "frame_builder.h"
#include "recording_host.h"

namespace solver {
namespace {

using testing::EigenPath;
using testing::FrameBuilder;
using testing::RecordingHost;
using testing::Section;

constexpr double kPi = std::numbers::pi;
constexpr double kGravity = 981;


struct Frame {
  const char* name;
  const frame::Variant* variant;
};
constexpr Frame kFrames[] = {{"plane", &frame::kPlaneFrame}, {"space", &frame::kSpaceFrame}};

class Frequencies : public ::testing::TestWithParam<std::tuple<Frame, EigenPath>> {
 protected:
  const frame::Variant& variant() const { return *std::get<0>(GetParam()).variant; }
  EigenSetup setup() const { return {.denseLimit = std::get<1>(GetParam()).denseLimit}; }
};

// A horizontal cantilever along X fixed at node 1, bending in X-Y under weights along -Y.
// The space frame's other plane is 20 times stiffer, so that its modes come later.
constexpr double kE = 2e5, kLength = 300, kArea = 10, kJ = 50;

int Cantilever(FrameBuilder& b, int elements) {
  const Section section{static_cast<float>(kArea), static_cast<float>(400 * kJ), static_cast<float>(kJ), 100};
  int last = b.Node(0, 0);
  b.Fix(last);
  for (int i = 1; i <= elements; ++i) {
    const int next = b.Node(static_cast<float>(kLength * i / elements), 0);
    b.Bar(last, next, section);
    last = next;
  }
  return last;
}

// The uniform beam: omega_n = (beta_n L)^2 sqrt(E J / (m L^4)).
TEST_P(Frequencies, CantileverBendingWithSpreadMass) {
  FrameBuilder b(variant(), static_cast<float>(kE));
  constexpr int kElements = 60;
  const double weightPerLength = 0.02, h = kLength / kElements;
  const int tip = Cantilever(b, kElements);
  b.model().Reserve(b.model().nn, b.model().nb, 0, b.model().ns, 1, 1);
  for (int k = 2; k <= tip; ++k) b.Load(k, 2, static_cast<float>(-weightPerLength * h * (k == tip ? 0.5 : 1)));
  RecordingHost host;
  const EigenResults r = NaturalFrequencies(b.model(), {1}, kGravity, 3, host, setup());
  ASSERT_EQ(r.outcome, EigenOutcome::Found);
  ASSERT_EQ(r.values.size(), 3u);
  const double m = weightPerLength / kGravity;
  const double betaL[] = {1.875104, 4.694091, 7.854757};
  for (std::size_t n = 0; n < 3; ++n) {
    const double exact = betaL[n] * betaL[n] * std::sqrt(kE * kJ / (m * std::pow(kLength, 4))) / (2 * kPi);
    EXPECT_NEAR(r.values[n], exact, 0.005 * exact) << "mode " << n + 1;
  }
  // The first mode bends the tip most, along Y.
  EXPECT_DOUBLE_EQ(r.shapes[0][static_cast<std::size_t>(b.Equation(tip, 2) - 1)], 1.0);
  EXPECT_TRUE(host.messages.empty());
}

// The beam's own mass left out: the interior nodes and every rotation follow the tip statically,
// and the tip's two masses give the bending and the axial spring, 3 E J / L^3 and E A / L.
TEST_P(Frequencies, MasslessCantileverWithTipMass) {
  FrameBuilder b(variant(), static_cast<float>(kE));
  const int tip = Cantilever(b, 40);
  const double weight = 3;
  b.Load(tip, 2, static_cast<float>(-weight));
  RecordingHost host;
  const EigenResults r = NaturalFrequencies(b.model(), {1}, kGravity, 6, host, setup());
  ASSERT_EQ(r.outcome, EigenOutcome::Found);
  const double m = weight / kGravity;
  const auto frequency = [m](double stiffness) { return std::sqrt(stiffness / m) / (2 * kPi); };
  std::vector<double> exact = {frequency(3 * kE * kJ / std::pow(kLength, 3)), frequency(kE * kArea / kLength)};
  if (variant().dofPerNode == 6) exact.insert(exact.begin() + 1, frequency(3 * kE * 400 * kJ / std::pow(kLength, 3)));
  ASSERT_EQ(r.values.size(), exact.size());
  for (std::size_t n = 0; n < exact.size(); ++n) EXPECT_NEAR(r.values[n], exact[n], 1e-6 * exact[n]) << n;
}

// A beam on two rollers slides along itself: no frequency is a result.
TEST_P(Frequencies, MechanismIsReported) {
  FrameBuilder b(variant(), static_cast<float>(kE));
  const int tip = Cantilever(b, 40);
  for (int d = 1; d <= variant().dofPerNode; ++d) b.model().support(d).equation = 0;
  b.model().ns = 0;
  for (const int node : {1, tip})
    for (int d = 2; d <= (variant().dofPerNode == 6 ? 4 : 2); ++d) b.Support(node, d);
  b.Load(tip / 2, 2, -1);
  RecordingHost host;
  const EigenResults r = NaturalFrequencies(b.model(), {1}, kGravity, 3, host, setup());
  EXPECT_EQ(r.outcome, EigenOutcome::Mechanism);
  EXPECT_TRUE(r.values.empty());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.messages[0].text.starts_with(" Схема изменяема"_cp)) << text::Cp866ToUtf8(host.messages[0].text);
  EXPECT_EQ(host.keysWaited, 1);
}

// Loads only on the support, or none at all: nothing free carries a mass.
TEST_P(Frequencies, NoMassIsReported) {
  for (const bool loadOnSupport : {false, true}) {
    FrameBuilder b(variant(), static_cast<float>(kE));
    Cantilever(b, 40);
    if (loadOnSupport) b.Load(1, 2, -5);
    RecordingHost host;
    const EigenResults r = NaturalFrequencies(b.model(), {1}, kGravity, 3, host, setup());
    EXPECT_EQ(r.outcome, EigenOutcome::NoMass);
    EXPECT_TRUE(r.values.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.starts_with(" Нет масс"_cp));
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, Frequencies, ::testing::Combine(::testing::ValuesIn(kFrames), ::testing::ValuesIn(testing::kEigenPaths)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A node's mass is its force's length over g in every translational direction; a combination
// scales and adds the cases' forces first.
TEST(LumpedMasses, ForceLengthOverGravityInEachTranslation) {
  FrameBuilder b(frame::kSpaceFrame);
  b.model().Reserve(2, 0, 0, 0, 2, 1);
  b.model().nlc = 2;
  b.Node(0, 0);
  b.Node(1, 0);
  b.Load(2, 1, 3);
  b.model().load(2, b.Equation(2, 2)) = 4;
  b.model().load(2, b.Equation(2, 5)) = 7;  // a moment carries no mass
  const std::vector<double> mass = LumpedMasses(b.model(), {2, 2}, 10);
  const std::vector<double> expected = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0};
  ASSERT_EQ(mass.size(), expected.size());
  for (std::size_t e = 0; e < expected.size(); ++e) EXPECT_DOUBLE_EQ(mass[e], expected[e]) << e;
}

}  // namespace
}  // namespace solver
