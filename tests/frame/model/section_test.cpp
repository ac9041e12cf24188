/*
 * Checks the section values against results worked by hand, the naming of the first value that
 * rules a section out, and the nodal loads made from a line load. One table feeds the
 * parameterised test with both the space and the plane frame; refusals and faults have tables
 * inside their own tests. The same dimensions often appear under both variants, which shows the
 * values that a plane frame leaves at zero. The load test builds a small model and goes through
 * its equation numbers.
 */
#include "frame/model/section.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace frame {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct SectionCase {
  const char* name;
  const Variant* variant;
  SectionKind kind;
  // The order depends on the kind. An explicit space section gives F, Jz, Jy, Jk, a plane one F,
  // J. A box gives height, width, the thickness of the walls along the height, then of those along
  // the width: {10, 6, 1, 0.5} has A = 2·10·1 + 2·6·0.5 = 26.
  std::vector<long double> dims;
  SectionValues expected;
};

class ComputeSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(ComputeSectionTest, GivesTheSectionValues) {
  const SectionCase& c = GetParam();
  const std::optional<SectionValues> v = ComputeSection(*c.variant, c.kind, c.dims);
  // Leaves the test on failure, because reading through an empty optional below would be
  // undefined.
  ASSERT_TRUE(v.has_value());
  EXPECT_FLOAT_EQ(v->f, c.expected.f);
  EXPECT_FLOAT_EQ(v->jy, c.expected.jy);
  EXPECT_FLOAT_EQ(v->jz, c.expected.jz);
  EXPECT_FLOAT_EQ(v->jk, c.expected.jk);
}

// Worked by hand: pipe D 10, d 6: |D² - d²| = 64, |D⁴ - d⁴| = 8704; bar h 4, w 2; I-beam h 10,
// web 1, flanges 8 (top) and 2 (bottom): A = 20, c = 6.5; box h 10, w 6, walls 1 and 0.5: A = 26.
const SectionCase kCases[] = {
    {"SpaceExplicitTakesJzBeforeJy",
     &kSpaceFrame,
     SectionKind::Explicit,
     {1, 2, 3, 4},
     {1, 3, 2, 4}},
    {"SpacePipe",
     &kSpaceFrame,
     SectionKind::Pipe,
     {10, 6},
     {16 * kPi, 272 * kPi, 272 * kPi, 544 * kPi}},
    {"SpacePipeInnerLarger",
     &kSpaceFrame,
     SectionKind::Pipe,
     {6, 10},
     {16 * kPi, 272 * kPi, 272 * kPi, 544 * kPi}},
    {"SpaceRectangularBar",
     &kSpaceFrame,
     SectionKind::RectangularBar,
     {4, 2},
     {8, 32.0f / 12, 128.0f / 12, 64.0f / 12}},
    {"SpaceIBeam",
     &kSpaceFrame,
     SectionKind::IBeam,
     {10, 1, 8, 2},
     {20, 10.0f / 12, 1000.0f / 3 + 800 - 845, 40.0f / 12}},
    {"SpaceBox", &kSpaceFrame, SectionKind::Box, {10, 6, 1, 0.5L}, {26, 198, 950.0f / 3, 1560}},
    {"PlaneExplicit", &kPlaneFrame, SectionKind::Explicit, {5, 7}, {5, 0, 7, 0}},
    {"PlanePipe", &kPlaneFrame, SectionKind::Pipe, {10, 6}, {16 * kPi, 0, 272 * kPi, 0}},
    {"PlaneRectangularBar",
     &kPlaneFrame,
     SectionKind::RectangularBar,
     {4, 2},
     {8, 0, 128.0f / 12, 0}},
    {"PlaneIBeam",
     &kPlaneFrame,
     SectionKind::IBeam,
     {10, 1, 8, 2},
     {20, 0, 1000.0f / 3 + 800 - 845, 0}},
    {"PlaneBox", &kPlaneFrame, SectionKind::Box, {10, 6, 1, 0.5L}, {26, 0, 950.0f / 3, 0}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ComputeSectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeSectionTest, MakesNoBarWithoutAPositiveAreaOrEnoughDimensions) {
  struct NoSection {
    SectionKind kind;
    std::vector<long double> dims;
  };
  // An I-beam's area is height times web plus both flanges: 10·1 - 5 - 5 = 0 and 10·(-1) + 2 + 2 =
  // -6. The last box gives -20 + 6 = -14. The bar's 1e60 is positive but has no finite float
  // value.
  const NoSection cases[] = {
      {SectionKind::IBeam, {10, 1, -5, -5}},  // A = 0
      {SectionKind::IBeam, {10, -1, 2, 2}},   // A < 0
      {SectionKind::Box, {10, 6, 0, 0}},      // A = 0
      {SectionKind::Box, {10, 6, -1, 0.5L}},  // A < 0
      {SectionKind::Pipe, {10}},
      {SectionKind::Explicit, {1, 2, 3}},
      {SectionKind::RectangularBar, {1e30L, 1e30L}},  // beyond single precision
  };
  for (const NoSection& c : cases) EXPECT_FALSE(ComputeSection(kSpaceFrame, c.kind, c.dims));
}

// F comes before the moments: the bar {-2, 3} also has a negative moment, 3·(-2)³/12 = -2, yet F
// is named. The beam without a web passes with F = 10 and Jz = 250, so the space frame stops at Jy
// = 0 while the plane frame, which does not use Jy, finds nothing.
TEST(SectionFaultTest, NamesTheFirstValueThatIsNotPositive) {
  struct FaultCase {
    const char* name;
    const Variant* variant;
    SectionKind kind;
    std::vector<long double> dims;
    std::string_view fault;  // empty: none
    float value;
  };
  // I-beam h 10 without a web, flanges 5 and 5: A = 10, Jz = 250, Jy = 0.
  const FaultCase cases[] = {
      {"SoundBox", &kSpaceFrame, SectionKind::Box, {10, 6, 1, 0.5L}, "", 0},
      {"PipeOfEqualDiameters", &kSpaceFrame, SectionKind::Pipe, {10, 10}, "F", 0},
      {"NegativeHeight", &kPlaneFrame, SectionKind::RectangularBar, {-2, 3}, "F", -6},
      {"IBeamWithoutArea", &kPlaneFrame, SectionKind::IBeam, {10, -1, 2, 2}, "F", -6},
      {"BoxWithoutArea", &kSpaceFrame, SectionKind::Box, {10, 6, 0, 0}, "F", 0},
      {"SpaceIBeamWithoutAWeb", &kSpaceFrame, SectionKind::IBeam, {10, 0, 5, 5}, "Jy", 0},
      {"PlaneIBeamWithoutAWebBendsInItsPlane", &kPlaneFrame, SectionKind::IBeam, {10, 0, 5, 5}, "", 0},
      {"SpaceExplicitTorsion", &kSpaceFrame, SectionKind::Explicit, {1, 2, 3, -4}, "Jk", -4},
      {"PlaneExplicitInertia", &kPlaneFrame, SectionKind::Explicit, {1, 0}, "J", 0},
      {"TooFewDimensions", &kSpaceFrame, SectionKind::Pipe, {10}, "", 0},
  };
  for (const FaultCase& c : cases) {
    const std::optional<SectionFault> fault = FaultOf(*c.variant, c.kind, c.dims);
    // No fault does not prove that a section can be made: the pipe with one dimension has none,
    // yet ComputeSection returns nothing for it.
    if (c.fault.empty()) {
      EXPECT_FALSE(fault) << c.name;
      continue;
    }
    ASSERT_TRUE(fault) << c.name;
    EXPECT_EQ(fault->name, c.fault) << c.name;
    EXPECT_EQ(fault->value, c.value) << c.name;
  }
}

TEST(AddLineLoadTest, PushesHalfTheResultantToTheLeftOfTheChain) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    FrameModel m(*v);
    m.nn = 3;
    // The z values differ to show that they do not count: with them the first segment would be 13
    // long instead of 5.
    m.node(1) = {0, 0, 5};
    m.node(2) = {4, 3, -7};
    m.node(3) = {4, 10, 0};
    // A load already present must be added to, not replaced: node 1 ends at 1 - 3 = -2.
    m.load(1, EquationNumber(m.dof(), 1, 1)) = 1;
    AddLineLoad(m, 1, 1, 2, 2);  // travel (4, 3): left is (-3, 4)
    AddLineLoad(m, 1, 2, 3, 2);  // travel (0, 7): left is (-7, 0)
    const float expected[3][2] = {{1 - 3, 4}, {-3 - 7, 4}, {-7, 0}};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_FLOAT_EQ(m.load(1, EquationNumber(m.dof(), k, 1)), expected[k - 1][0]) << k;
      EXPECT_FLOAT_EQ(m.load(1, EquationNumber(m.dof(), k, 2)), expected[k - 1][1]) << k;
      EXPECT_EQ(m.load(1, EquationNumber(m.dof(), k, 3)), 0.0f);
      EXPECT_EQ(m.load(2, EquationNumber(m.dof(), k, 2)), 0.0f);  // other cases untouched
    }
  }
}

}  // namespace
}  // namespace frame
