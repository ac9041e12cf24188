/*
 * Checks that deleting a node, bar, panel or support removes what depends on it, closes the gap in
 * the tables and renumbers the references that remain. Build turns a short description into a full
 * model whose values come from tags, and a test deletes from one such model. ExpectSameFile then
 * builds the expected description in the same way and compares the two as file text. Because a tag
 * stays with its item while its number changes, a value left behind in the wrong row shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/model/model_deletion.h"
#include "model_fixtures.h"

namespace frame::testing {
namespace {

// A model described by tags: every item's values are made from its tag, so that the expected
// model after a deletion is the same description with the tags that remain, renumbered.
struct BarOf {
  int start, end, tag;  // start negative: a hinge (plane frame)
};
struct PanelOf {
  std::array<int, 4> corners;
  int tag;
};
struct SupportOf {
  int node, direction, tag;
};
struct Described {
  std::vector<int> nodes;  // tags
  std::vector<BarOf> bars;
  std::vector<PanelOf> panels;
  std::vector<SupportOf> supports;
};

// Items are numbered by their place in the description, and bars, panels and supports refer to
// nodes by that number, not by tag. An expected description must therefore list the old tags
// together with the new node numbers.
FrameModel Build(const Variant& variant, const Described& d) {
  FrameModel m(variant);
  m.nn = static_cast<int>(d.nodes.size());
  m.nb = static_cast<int>(d.bars.size());
  m.np = static_cast<int>(d.panels.size());
  m.ns = static_cast<int>(d.supports.size());
  m.nlc = 2;
  // The tables are reserved for the counts just set, before the loops below index them.
  m.Reserve(m.nn, m.nb, m.np, m.ns, m.nlc, 1);
  const int dof = m.dof();
  for (int k = 1; k <= m.nn; ++k) {
    const auto t = static_cast<float>(d.nodes[k - 1]);
    m.node(k) = {100 * t, 10 * t + 1, t};
    for (int c = 1; c <= m.nlc; ++c)
      for (int dir = 1; dir <= dof; ++dir) {
        // The value tells node, direction and case apart: tag 3, direction 2, case 1 gives 30 + 2
        // + 100 = 132. None is zero, which the counting of loads relies on.
        m.load(c, EquationNumber(dof, k, dir)) = 10 * t + dir + 100 * c;
        m.displacement(c, EquationNumber(dof, k, dir)) = 0.01f * t + 0.001f * dir + 0.1f * c;
      }
  }
  for (int e = 1; e <= m.nb; ++e) {
    const BarOf& b = d.bars[static_cast<std::size_t>(e - 1)];
    const auto t = static_cast<float>(b.tag);
    m.bar(e) = Bar{b.start, b.end, 1, 0, t, t + 1, t + 2, t + 3};
    // The result vectors count from 0, while bar(e) counts from 1.
    for (int c = 1; c <= m.nlc; ++c) m.loadCase(c).barResults[static_cast<std::size_t>(e - 1)] = {t, -t, c * t, 0, t, 0};
  }
  for (int p = 1; p <= m.np; ++p) {
    const PanelOf& panel = d.panels[static_cast<std::size_t>(p - 1)];
    m.panel(p) = Panel{{panel.corners[0], panel.corners[1], panel.corners[2], panel.corners[3]}, 1,
                       static_cast<float>(panel.tag)};
  }
  for (int s = 1; s <= m.ns; ++s) {
    const SupportOf& sup = d.supports[static_cast<std::size_t>(s - 1)];
    // The equation follows the node's number, so it changes when an earlier node goes: in the
    // plane frame, node 4 direction 1 is equation 10, and 7 once the node is number 3. The results
    // below follow the tag and must not change.
    m.support(s).equation = EquationNumber(dof, sup.node, sup.direction);
    for (int c = 1; c <= m.nlc; ++c) {
      m.loadCase(c).supportDisplacement[static_cast<std::size_t>(s - 1)] = 0.5f * sup.tag;
      m.loadCase(c).reaction[static_cast<std::size_t>(s - 1)] = -10.0f * sup.tag - c;
    }
  }
  return m;
}

// The model must write the file of the expected one and read that file back unchanged.
void ExpectSameFile(FrameModel& model, const Variant& variant, const Described& expected) {
  FrameModel wanted = Build(variant, expected);
  const std::string text = Write(model);
  EXPECT_EQ(text, Write(wanted));
  FrameModel back(variant);
  ASSERT_TRUE(Read(text, back)) << text;
  // Comparing texts covers just what the writer puts out. Reading back and writing again also
  // shows that the result is still a file the reader accepts.
  EXPECT_EQ(Write(back), text);
}

// A portal with hinges at both column feet, and a lone node 5 with a support.
const Described kPortal = {
    {1, 2, 3, 4, 5},
    {{-1, 2, 1}, {2, 3, 2}, {-4, 3, 3}, {3, 5, 4}},
    {},
    {{1, 1, 1}, {1, 2, 2}, {2, 3, 3}, {4, 1, 4}, {4, 2, 5}, {5, 3, 6}},
};

TEST(ModelDeletion, APlaneNodeTakesItsBarsAndSupportsAndTheRestCloseUp) {
  FrameModel m = Build(kPlaneFrame, kPortal);
  const NodeDependents on = DependentsOf(m, 2);
  // Bars 1 and 2 end at node 2, and one support holds it. The counts are taken before the
  // deletion, while the node is still there.
  EXPECT_EQ(on.bars, 2);
  EXPECT_EQ(on.panels, 0);
  EXPECT_EQ(on.supports, 1);
  DeleteNode(m, 2);
  // Nodes 3, 4, 5 become 2, 3, 4; the hinge at node 4 stays a hinge at node 3.
  ExpectSameFile(m, kPlaneFrame,
                 {{1, 3, 4, 5}, {{-3, 2, 3}, {2, 4, 4}}, {}, {{1, 1, 1}, {1, 2, 2}, {3, 1, 4}, {3, 2, 5}, {4, 3, 6}}});
}

TEST(ModelDeletion, TheLoadsCountedAreThoseOfTheModelsLoadCases) {
  FrameModel m = Build(kPlaneFrame, kPortal);
  // The second case stays in the tables, as an earlier scheme leaves it, but is no case of this one.
  m.nlc = 1;
  // Every direction of node 2 is loaded in both cases, so counting the stale one too would give 6
  // instead of 3.
  EXPECT_EQ(DependentsOf(m, 2).loads, m.dof());
}

TEST(ModelDeletion, TheFirstAndTheLastNode) {
  struct Case {
    int node;
    Described expected;
  };
  // Without node 1 every remaining node number drops by one. Without node 5 none changes, and only
  // bar 4 and the support on that node go.
  const Case cases[] = {
      {1, {{2, 3, 4, 5}, {{1, 2, 2}, {-3, 2, 3}, {2, 4, 4}}, {}, {{1, 3, 3}, {3, 1, 4}, {3, 2, 5}, {4, 3, 6}}}},
      {5, {{1, 2, 3, 4}, {{-1, 2, 1}, {2, 3, 2}, {-4, 3, 3}}, {}, {{1, 1, 1}, {1, 2, 2}, {2, 3, 3}, {4, 1, 4}, {4, 2, 5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    FrameModel m = Build(kPlaneFrame, kPortal);
    DeleteNode(m, c.node);
    ExpectSameFile(m, kPlaneFrame, c.expected);
  }
}

const Described kSpace = {
    {1, 2, 3, 4, 5},
    {{4, 5, 1}, {1, 5, 2}, {2, 3, 3}},
    {{{1, 2, 3, 4}, 1}, {{2, 5, 4, 1}, 2}},
    {{1, 1, 1}, {3, 4, 2}, {5, 6, 3}},
};

// Panel 1 has a corner at node 3 and goes. Panel 2 stays, and its corners 2, 5, 4, 1 become 2, 4,
// 3, 1 in the same order, as nodes 4 and 5 move down. Bar 3 and support 2 go with the node.
TEST(ModelDeletion, ASpaceNodeTakesThePanelsOnItButNotTheOthers) {
  FrameModel m = Build(kSpaceFrame, kSpace);
  EXPECT_EQ(DependentsOf(m, 3).panels, 1);
  EXPECT_EQ(DependentsOf(m, 1).panels, 2);
  DeleteNode(m, 3);
  ExpectSameFile(m, kSpaceFrame,
                 {{1, 2, 4, 5}, {{3, 4, 1}, {1, 4, 2}}, {{{2, 4, 3, 1}, 2}}, {{1, 1, 1}, {4, 6, 3}}});
}

// The nodes stay, so the end, corner and support node numbers of the other items are unchanged.
// Only the later rows of the item's own table move up, together with their results.
TEST(ModelDeletion, SingleItemsTakeTheirResultsAlong) {
  struct Case {
    const char* what;
    void (*remove)(FrameModel&);
    Described expected;
  };
  const Case cases[] = {
      {"bar 2", [](FrameModel& m) { DeleteBar(m, 2); },
       {kSpace.nodes, {{4, 5, 1}, {2, 3, 3}}, kSpace.panels, kSpace.supports}},
      {"panel 1", [](FrameModel& m) { DeletePanel(m, 1); },
       {kSpace.nodes, kSpace.bars, {{{2, 5, 4, 1}, 2}}, kSpace.supports}},
      {"support 1", [](FrameModel& m) { DeleteSupport(m, 1); },
       {kSpace.nodes, kSpace.bars, kSpace.panels, {{3, 4, 2}, {5, 6, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameModel m = Build(kSpaceFrame, kSpace);
    c.remove(m);
    ExpectSameFile(m, kSpaceFrame, c.expected);
  }
}

TEST(ModelDeletion, ClearingLoadsTouchesOneNodeOfOneCase) {
  FrameModel m = Build(kPlaneFrame, kPortal);
  const FrameModel before = m;
  // The load case comes before the node in the arguments. Node 3 of the plane frame owns equations
  // 7 to 9, and the copy taken above shows that the others and the second case keep their loads.
  ClearNodeLoads(m, 1, 3);
  for (int e = 1; e <= m.Equations(); ++e) {
    const bool cleared = NodeOfEquation(m.dof(), e) == 3;
    EXPECT_EQ(m.load(1, e), cleared ? 0 : before.load(1, e)) << e;
    EXPECT_EQ(m.load(2, e), before.load(2, e)) << e;
  }
}

TEST(ModelDeletion, NumbersOutsideTheTablesChangeNothing) {
  FrameModel m = Build(kSpaceFrame, kSpace);
  const std::string before = Write(m);
  // The model has 5 nodes, 3 bars, 2 panels, 3 supports and 2 load cases. Each call uses a number
  // just past the end, or 0 or -1.
  DeleteNode(m, 0);
  DeleteNode(m, 6);
  DeleteBar(m, 4);
  DeletePanel(m, -1);
  DeleteSupport(m, 4);
  ClearNodeLoads(m, 1, 6);
  ClearNodeLoads(m, 3, 1);
  EXPECT_EQ(Write(m), before);
}

}  // namespace
}  // namespace frame::testing
