/*
 * Checks the functions that append, change, take back and rotate the items of a frame model. A
 * test builds a small FrameModel, applies edits to it and reads the result back through the
 * model's counts and its tables, which number items from 1. Append calls answer with an Appended,
 * which holds either the new number or a refusal text; the setters return the refusal text itself,
 * empty on success. Order matters throughout, since an item's number follows from how many were
 * appended before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "frame/app/scheme_edits.h"

namespace frame {
namespace {

// One row of the full-table test: fill brings a model of the given variant to its limit, and
// append then tries one item more.
struct FullTable {
  const char* name;
  const Variant* variant;
  std::function<void(FrameModel&)> fill;
  std::function<Appended(FrameModel&)> append;
};

class FullTables : public ::testing::TestWithParam<FullTable> {};

TEST_P(FullTables, RefuseTheNextItemAndLeaveTheModelAsItWas) {
  const FullTable& c = GetParam();
  FrameModel model(*c.variant);
  // Bars, panels and supports in the rows refer to nodes 1 and 2, so both count as present and a
  // refusal can't be put down to a missing node. The node rows overwrite this count.
  model.nn = 2;
  c.fill(model);
  // Copied after fill, so the counts below are compared with those of the full table and not of
  // the new model.
  const FrameModel before = model;
  const Appended refused = c.append(model);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.refusal.find("***"), std::string::npos);
  EXPECT_EQ(model.nn, before.nn);
  EXPECT_EQ(model.nb, before.nb);
  EXPECT_EQ(model.np, before.np);
  EXPECT_EQ(model.ns, before.ns);
  EXPECT_EQ(model.nm, before.nm);
}

// Rows set the count directly instead of appending up to it: with nn at 83, the refused space node
// would be the 84th. PlaneHasNoPanels fills nothing, because a plane frame must refuse even its
// first panel. The last lambda supplies the test names, which gtest wants unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, FullTables,
    ::testing::Values(
        FullTable{"SpaceNodes", &kSpaceFrame, [](FrameModel& m) { m.nn = 83; },
                  [](FrameModel& m) { return AppendNode(m, {1, 2, 3}); }},
        FullTable{"PlaneNodes", &kPlaneFrame, [](FrameModel& m) { m.nn = 100; },
                  [](FrameModel& m) { return AppendNode(m, {1, 2, 0}); }},
        FullTable{"SpaceBars", &kSpaceFrame, [](FrameModel& m) { m.nb = 83; },
                  [](FrameModel& m) { return AppendBar(m, 1, 2, {1, 1, 1, 1}); }},
        FullTable{"PlaneBars", &kPlaneFrame, [](FrameModel& m) { m.nb = 100; },
                  [](FrameModel& m) { return AppendBar(m, -1, 2, {1, 0, 1, 0}); }},
        FullTable{"Panels", &kSpaceFrame, [](FrameModel& m) { m.np = 20; },
                  [](FrameModel& m) { return AppendPanel(m, {1, 2, 1, 2}, 1); }},
        FullTable{"PlaneHasNoPanels", &kPlaneFrame, [](FrameModel&) {},
                  [](FrameModel& m) { return AppendPanel(m, {1, 2, 1, 2}, 1); }},
        FullTable{"SpaceSupports", &kSpaceFrame, [](FrameModel& m) { m.ns = 30; },
                  [](FrameModel& m) { return AppendSupport(m, 1, 6); }},
        FullTable{"PlaneSupports", &kPlaneFrame, [](FrameModel& m) { m.ns = 16; },
                  [](FrameModel& m) { return AppendSupport(m, 2, 3); }},
        FullTable{"Materials", &kPlaneFrame, [](FrameModel& m) { m.nm = 255; },
                  [](FrameModel& m) { return AppendMaterial(m, 21000); }}),
    [](const ::testing::TestParamInfo<FullTable>& info) { return info.param.name; });

TEST(NewItems, StartCleanAfterAClearedSchemeHeldOldValuesUnderTheirNumbers) {
  FrameModel model(kSpaceFrame);
  model.nn = 2;
  model.nb = 1;
  model.ns = 1;
  // Values are planted under numbers that the items appended after NewScheme will get again;
  // anything left over would show up in them.
  model.bar(1).angle = 30;
  model.bar(1).material = 3;
  model.loadCase(1).barResults[0].mz = 7;
  model.loadCase(1).supportDisplacement[0] = 0.5f;
  model.loadCase(1).reaction[0] = 9;
  model.load(1, EquationNumber(6, 1, 2)) = -10;
  model.displacement(1, EquationNumber(6, 1, 6)) = 0.25f;
  model.NewScheme(72000);

  // Asserted rather than expected, because the checks below read the items by these numbers.
  ASSERT_EQ(AppendNode(model, {1, 2, 3}).number, 1);
  ASSERT_EQ(AppendNode(model, {4, 5, 6}).number, 2);
  ASSERT_EQ(AppendBar(model, 1, 2, {1, 2, 3, 4}).number, 1);
  ASSERT_EQ(AppendSupport(model, 1, 5).number, 1);
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(model.load(1, EquationNumber(6, 1, d)), 0);
    EXPECT_EQ(model.displacement(1, EquationNumber(6, 1, d)), 0);
  }
  EXPECT_EQ(model.bar(1).angle, 0);
  // A new bar starts with material 1, not with the 3 left by the old bar of the same number.
  EXPECT_EQ(model.bar(1).material, 1);
  EXPECT_EQ(model.bar(1).jz, 3);
  EXPECT_EQ(model.loadCase(1).barResults[0].mz, 0);
  EXPECT_EQ(model.loadCase(1).supportDisplacement[0], 0);
  EXPECT_EQ(model.loadCase(1).reaction[0], 0);
  // Node 1, direction 5, six equations per node: (1 - 1) * 6 + 5 = 5.
  EXPECT_EQ(model.support(1).equation, 5);
  EXPECT_EQ(model.node(2).z, 6);
}

TEST(NewItems, PlaneFrameKeepsTheHingeAndNoZ) {
  FrameModel model(kPlaneFrame);
  AppendNode(model, {1, 2, 3});
  AppendNode(model, {4, 5, 6});
  AppendBar(model, -1, 2, {3, 0, 4, 0});
  // The z of 3 passed in is dropped in a plane frame.
  EXPECT_EQ(model.node(1).z, 0);
  // The minus sign marks the hinge and has to survive in the stored node number.
  EXPECT_EQ(model.bar(1).start, -1);
  EXPECT_EQ(model.bar(1).f, 3);
  EXPECT_EQ(model.bar(1).jz, 4);
  EXPECT_EQ(AppendSupport(model, 2, 3).number, 1);
  // Three equations per node here: (2 - 1) * 3 + 3 = 6.
  EXPECT_EQ(model.support(1).equation, 6);
}

// Two materials (E 100 and 200), one bar and one panel of material 1.
FrameModel TwoMaterials() {
  FrameModel model(kSpaceFrame);
  for (int i = 0; i < 4; ++i) AppendNode(model, {static_cast<double>(i), 0, 0});
  AppendBar(model, 1, 2, {1, 1, 1, 1});
  AppendPanel(model, {1, 2, 3, 4}, 1);
  model.nm = 2;
  model.modulus(1) = 100;
  model.modulus(2) = 200;
  return model;
}

TEST(Materials, ChangesOutsideTheTablesOrWithoutAModulusAreRefusedAndChangeNothing) {
  struct Change {
    const char* name;
    std::function<std::string(FrameModel&)> apply;
  };
  // Reduces the Appended to its refusal text, so that appending fits the same signature as the
  // setters. The modulus is captured by value because the inner lambda outlives the call that made
  // it.
  const auto append = [](float e) { return [e](FrameModel& m) { return AppendMaterial(m, e).refusal; }; };
  // Numbers are tried just outside the valid range: 0 and 3 with two materials, 2 with one bar or
  // one panel. The rows for a missing bar or panel pass a valid material, so only the item number
  // can cause the refusal.
  const Change changes[] = {
      {"modulus of material 0", [](FrameModel& m) { return SetModulus(m, 0, 5); }},
      {"modulus of material NM + 1", [](FrameModel& m) { return SetModulus(m, 3, 5); }},
      {"zero modulus", [](FrameModel& m) { return SetModulus(m, 2, 0); }},
      {"negative modulus", [](FrameModel& m) { return SetModulus(m, 1, -21000); }},
      {"bar given material NM + 1", [](FrameModel& m) { return SetBarMaterial(m, 1, 3); }},
      {"bar given material 0", [](FrameModel& m) { return SetBarMaterial(m, 1, 0); }},
      {"bar NB + 1", [](FrameModel& m) { return SetBarMaterial(m, 2, 1); }},
      {"panel given material NM + 1", [](FrameModel& m) { return SetPanelMaterial(m, 1, 3); }},
      {"panel NP + 1", [](FrameModel& m) { return SetPanelMaterial(m, 2, 2); }},
      {"new material of modulus 0", append(0)},
      {"new material of negative modulus", append(-1)},
  };
  for (const Change& c : changes) {
    // A fresh model for each row keeps a wrongly accepted change from spilling into the next one.
    FrameModel model = TwoMaterials();
    const std::string refusal = c.apply(model);
    EXPECT_NE(refusal.find("***"), std::string::npos) << c.name;
    EXPECT_EQ(model.nm, 2) << c.name;
    EXPECT_EQ(model.modulus(1), 100) << c.name;
    EXPECT_EQ(model.modulus(2), 200) << c.name;
    EXPECT_EQ(model.bar(1).material, 1) << c.name;
    EXPECT_EQ(model.panel(1).material, 1) << c.name;
  }
}

TEST(Materials, ANewMaterialTakesNumberNMPlusOneAndItemsTakeIt) {
  FrameModel model = TwoMaterials();
  const Appended added = AppendMaterial(model, 21000);
  ASSERT_EQ(added.number, 3);
  EXPECT_EQ(model.nm, 3);
  EXPECT_EQ(model.modulus(3), 21000);
  // An empty string means the change was accepted.
  EXPECT_EQ(SetModulus(model, 2, 250), "");
  EXPECT_EQ(SetBarMaterial(model, 1, 3), "");
  EXPECT_EQ(SetPanelMaterial(model, 1, 2), "");
  EXPECT_EQ(model.modulus(2), 250);
  EXPECT_EQ(model.modulus(1), 100);
  EXPECT_EQ(model.bar(1).material, 3);
  EXPECT_EQ(model.panel(1).material, 2);
}

TEST(TakeBack, OnlyTheLastNodeAndNeverBelowZero) {
  FrameModel model(kPlaneFrame);
  // With no nodes, 0 equals the node count, so a bare comparison with the last number would accept
  // it and take the count to -1.
  EXPECT_FALSE(TakeBackNode(model, 0));
  EXPECT_FALSE(TakeBackNode(model, 1));
  EXPECT_EQ(model.nn, 0);
  AppendNode(model, {});
  AppendNode(model, {});
  EXPECT_FALSE(TakeBackNode(model, 1));
  EXPECT_TRUE(TakeBackNode(model, 2));
  // Node 2 has just gone, so the same call is refused the second time.
  EXPECT_FALSE(TakeBackNode(model, 2));
  EXPECT_EQ(model.nn, 1);
}

TEST(Rotation, AboutAZeroAxisIsRefusedAndANodeOnTheAxisStays) {
  FrameModel model(kSpaceFrame);
  AppendNode(model, {3, 4, 5});
  AppendNode(model, {1, 1, 7});
  // Both axis points coincide, which leaves no direction to turn about.
  EXPECT_FALSE(RotateNode(model, 1, {1, 1, 1}, {1, 1, 1}, 1.0));
  EXPECT_EQ(NodePoint(model, 1), (display::Vec3{3, 4, 5}));
  EXPECT_TRUE(RotateNode(model, 2, {1, 1, 0}, {1, 1, 10}, 0.7));
  EXPECT_EQ(NodePoint(model, 2), (display::Vec3{1, 1, 7}));
  // A quarter turn about the line through (1, 1) upwards turns r towards r x axis: (3, 4), at
  // (2, 3) from the axis, goes to (1 + 3, 1 - 2).
  EXPECT_TRUE(RotateNode(model, 1, {1, 1, 0}, {1, 1, 10}, std::acos(0.0)));
  // The tolerance absorbs rounding in the rotation; z runs along the axis and is compared exactly.
  EXPECT_NEAR(model.node(1).x, 4, 1e-5);
  EXPECT_NEAR(model.node(1).y, -1, 1e-5);
  EXPECT_EQ(model.node(1).z, 5);
}

TEST(Warnings, BarToItselfAndPanelWithACornerTwice) {
  FrameModel model(kSpaceFrame);
  for (int i = 0; i < 4; ++i) AppendNode(model, {static_cast<double>(i), 0, 0});
  AppendBar(model, 1, 2, {});
  AppendBar(model, 3, 3, {});
  AppendPanel(model, {1, 2, 3, 4}, 1);
  // Corners one and four coincide; comparing only neighbours in the list would miss this.
  AppendPanel(model, {1, 2, 3, 1}, 1);
  EXPECT_TRUE(BarWarning(model, 1).empty());
  EXPECT_FALSE(BarWarning(model, 2).empty());
  EXPECT_TRUE(PanelWarning(model, 1).empty());
  EXPECT_FALSE(PanelWarning(model, 2).empty());
  FrameModel plane(kPlaneFrame);
  AppendNode(plane, {});
  // The hinged start -1 is still node 1, so the sign must be ignored when the two ends are
  // compared.
  AppendBar(plane, -1, 1, {});
  EXPECT_FALSE(BarWarning(plane, 1).empty());
}

}  // namespace
}  // namespace frame
