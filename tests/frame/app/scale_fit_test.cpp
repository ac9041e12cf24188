// The scales fitted to a model: rounded to 1, 2, 5 times a power of ten, sized to the model and
// its largest values, and never over a scale the user typed.

#include <gtest/gtest.h>

#include <limits>

#include "frame/app/scale_fit.h"
#include "frame/app/shown_results.h"
#include "frame_builder.h"

namespace frame {
namespace {

using solver::testing::FrameBuilder;

TEST(NiceScaleTest, NearestOfOneTwoFiveInRatio) {
  const struct {
    double value;
    float nice;
  } cases[] = {{1, 1},   {1.4, 1},     {1.42, 2},     {3.1, 2},     {3.2, 5},      {7, 5},
               {7.1, 10}, {0.0266, 0.02f}, {0.00013, 0.0001f}, {2600, 2000}, {35000, 50000}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(NiceScale(c.value), c.nice) << c.value;
}

// A portal 400 wide and 300 high: loads, reactions, bar results and displacements of case 1.
struct Portal {
  Portal() : b(kPlaneFrame) {
    b.Node(0, 0);
    b.Node(0, 300);
    b.Node(400, 300);
    b.Node(400, 0);
    b.Bar(1, 2);
    b.Bar(2, 3);
    b.Bar(3, 4);
    b.Support(1, 1);
    b.Load(2, 1, 20);
    b.Load(3, 3, 50);
  }
  FrameModel& m() { return b.model(); }
  BarResult& result(int bar) { return m().loadCase(1).barResults[static_cast<std::size_t>(bar - 1)]; }
  FrameBuilder b;
};

TEST(FitScalesTest, LargestArrowATenthAndLargestOrdinateAFifteenthOfTheModel) {
  Portal p;
  p.result(1) = {-100, 8, 0, 0, 30, 0};  // M at the ends of the 300 long bar: 30 -+ 8 * 150
  p.result(2).n = 40;
  p.m().loadCase(1).reaction[0] = -15;  // smaller than the load: the load sets the force scale
  p.m().displacement(1, EquationNumber(3, 2, 1)) = 0.3f;
  p.m().displacement(1, EquationNumber(3, 2, 2)) = 0.4f;
  p.m().displacement(1, EquationNumber(3, 2, 3)) = 9;  // a rotation, not a translation
  DisplaySettings s;
  EXPECT_TRUE(FitScales(p.m(), s));
  EXPECT_FLOAT_EQ(s.forceScale, 2);         // 40 / 20
  EXPECT_FLOAT_EQ(s.momentScale, 1);        // 40 / 50 across the symbol
  EXPECT_FLOAT_EQ(s.nScale, 0.2f);          // 26.7 / 100
  EXPECT_FLOAT_EQ(s.qScale, 5);             // 26.7 / 8
  EXPECT_FLOAT_EQ(s.mScale, 0.02f);         // 26.7 / 1230
  EXPECT_FLOAT_EQ(s.displacementScale, 100);  // 40 / 0.5
  EXPECT_FLOAT_EQ(s.supportSize, 10);       // 400 / 40
  EXPECT_FALSE(FitScales(p.m(), s));        // the same model: nothing changes
}

TEST(FitScalesTest, AReactionLargerThanTheLoadsSetsTheForceScale) {
  Portal p;
  p.m().loadCase(1).reaction[0] = -80;
  DisplaySettings s;
  FitScales(p.m(), s);
  EXPECT_FLOAT_EQ(s.forceScale, 0.5f);
}

TEST(FitScalesTest, TheLoadCaseShownCounts) {
  Portal p;
  p.m().Reserve(p.m().nn, p.m().nb, 0, p.m().ns, 2, 1);
  p.m().nlc = 2;
  p.m().load(2, EquationNumber(3, 3, 2)) = 400;
  DisplaySettings s;
  for (const auto& [shown, scale] : {std::pair{2, 0.1f}, {9, 0.1f}, {1, 2.0f}}) {
    p.m().currentLoadCase = static_cast<std::int16_t>(shown);  // beyond the cases: the last one
    FitScales(p.m(), s);
    EXPECT_FLOAT_EQ(s.forceScale, scale) << shown;
  }
}

// A set built in memory counts in place of the model's case, and its second set with it.
TEST(FitScalesTest, TheSetShownAndItsSecondSetCount) {
  struct Case {
    float first, second;  // the N of bar 2 in each set; 0 leaves the second out
    float nScale;
  } cases[] = {{40, 0, 0.5f}, {40, -200, 0.1f}, {400, 20, 0.05f}};
  for (const Case& c : cases) {
    Portal p;
    p.result(2).n = 1;
    DisplaySettings s;
    s.shown = ShownResults{"", BlankCase(p.m()), std::nullopt};
    s.shown->values.barResults[1].n = c.first;
    if (c.second != 0) {
      s.shown->second = BlankCase(p.m());
      s.shown->second->barResults[1].n = c.second;
    }
    FitScales(p.m(), s);
    EXPECT_FLOAT_EQ(s.nScale, c.nScale) << c.first << " " << c.second;  // 26.7 over the largest N
  }
}

TEST(FitScalesTest, TypedScalesAreKept) {
  Portal p;
  p.result(1) = {-100, 8, 0, 0, 30, 0};
  DisplaySettings s;
  s.TypeForceScale(0.3f);
  s.TypeMomentScale(0.004f);
  s.TypeDisplacementScale(7);
  s.TypeSupportSize(3);
  const DisplaySettings typed = s;
  EXPECT_FALSE(FitScales(p.m(), s));
  for (const auto& [fitted, kept] : {std::pair{s.forceScale, typed.forceScale}, {s.nScale, typed.nScale},
                                     {s.qScale, typed.qScale}, {s.momentScale, typed.momentScale},
                                     {s.mScale, typed.mScale}, {s.mkScale, typed.mkScale},
                                     {s.displacementScale, typed.displacementScale}, {s.supportSize, typed.supportSize}})
    EXPECT_EQ(fitted, kept);
}

TEST(FitScalesTest, NothingToMeasureKeepsTheScale) {
  DisplaySettings s;
  FrameBuilder empty(kSpaceFrame);
  EXPECT_FALSE(FitScales(empty.model(), s));  // no nodes, no size
  empty.Node(5, 5, 5);
  EXPECT_FALSE(FitScales(empty.model(), s));  // one node, still no size

  FrameBuilder unloaded(kSpaceFrame);
  unloaded.Node(0, 0, 0);
  unloaded.Node(0, 0, 500);  // the space frame's size counts Z
  const DisplaySettings start;
  EXPECT_TRUE(FitScales(unloaded.model(), s));
  EXPECT_FLOAT_EQ(s.supportSize, 10);  // 500 / 40
  EXPECT_EQ(s.forceScale, start.forceScale);
  EXPECT_EQ(s.momentScale, start.momentScale);
  EXPECT_EQ(s.nScale, start.nScale);
  EXPECT_EQ(s.displacementScale, start.displacementScale);
}

TEST(FitScalesTest, ValuesBeyondAnyDrawingKeepTheScale) {
  // A damaged file's results: too small to draw at any 4-byte scale, or not numbers at all.
  Portal p;
  p.result(1).n = 1e-38f;
  p.result(1).qy = std::numeric_limits<float>::quiet_NaN();
  p.result(1).mk = std::numeric_limits<float>::infinity();
  DisplaySettings s;
  FitScales(p.m(), s);
  const DisplaySettings start;
  EXPECT_EQ(s.nScale, start.nScale);
  EXPECT_EQ(s.qScale, start.qScale);
  EXPECT_EQ(s.mkScale, start.mkScale);
  EXPECT_FLOAT_EQ(s.forceScale, 2) << "the loads are still fitted";
}

TEST(FitScalesTest, SpaceFrameDiagramsCountBothPlanesAndTorsion) {
  FrameBuilder b(kSpaceFrame);
  b.Node(0, 0, 0);
  b.Node(600, 0, 0);
  b.Bar(1, 2);
  b.model().loadCase(1).barResults[0] = {0, 1, -20, 0, 0, 400};  // Qz the larger shear; My at the ends 6000
  DisplaySettings s;
  FitScales(b.model(), s);
  EXPECT_FLOAT_EQ(s.qScale, 2);        // 40 / 20
  EXPECT_FLOAT_EQ(s.mScale, 0.005f);   // 40 / 6000
  EXPECT_FLOAT_EQ(s.mkScale, 0.1f);    // 40 / 400
}

}  // namespace
}  // namespace frame
