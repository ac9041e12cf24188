/*
 * Checks the state of a fresh model, what a new scheme resets, and the numbering that joins a node
 * and a direction into one equation number. Loads, displacements and supports are all addressed by
 * that number, so the conversion and its two inverses must agree over a variant's whole capacity.
 * The last test sends the same numbers through the model file's writer and reader. Both variants
 * are covered wherever their capacities differ.
 */
#include "frame/model/frame_model.h"

#include <gtest/gtest.h>

#include "frame/model/model_file.h"
#include "model_fixtures.h"

namespace frame {
namespace {

struct Capacities {
  const Variant* variant;
  std::size_t nodes, bars, panels, supports;
};

TEST(FrameModelTest, StartsEmptyWithTablesOfTheVariantsCapacities) {
  for (const Capacities& c :
       {Capacities{&kSpaceFrame, 83, 83, 20, 30}, Capacities{&kPlaneFrame, 100, 100, 0, 16}}) {
    const FrameModel m(*c.variant);
    EXPECT_EQ(m.nn + m.nb + m.np + m.ns, 0);
    EXPECT_EQ(m.nlc, 1);
    EXPECT_EQ(m.nm, 1);
    EXPECT_EQ(m.currentLoadCase, 1);
    EXPECT_EQ(m.modulus(1), 72000.0f);
    EXPECT_EQ(m.defaultModulus, 72000.0f);
    EXPECT_TRUE(m.title.empty());
    EXPECT_EQ(m.nodes.size(), c.nodes);
    EXPECT_EQ(m.bars.size(), c.bars);
    EXPECT_EQ(m.panels.size(), c.panels);
    EXPECT_EQ(m.supports.size(), c.supports);
    EXPECT_EQ(m.moduli.size(), 255u);
    ASSERT_EQ(m.cases.size(), 9u);
    for (const LoadCase& lc : m.cases) {
      // One entry for each equation, not for each node: 83 nodes with 6 directions make 498 in the
      // space frame, 100 with 3 make 300 in the plane one.
      EXPECT_EQ(lc.load.size(), c.nodes * static_cast<std::size_t>(m.dof()));
      EXPECT_EQ(lc.displacement.size(), lc.load.size());
      EXPECT_EQ(lc.barResults.size(), c.bars);
      EXPECT_EQ(lc.reaction.size(), c.supports);
      EXPECT_EQ(lc.supportDisplacement.size(), c.supports);
    }
  }
}

TEST(FrameModelTest, NewSchemeResetsTheCountsAndKeepsTheRest) {
  FrameModel m = testing::MakeSpaceModel();
  m.NewScheme(21000);
  EXPECT_EQ(m.nn + m.nb + m.np + m.ns, 0);
  EXPECT_EQ(m.nlc, 1);
  EXPECT_EQ(m.nm, 1);
  EXPECT_EQ(m.modulus(1), 21000.0f);
  EXPECT_EQ(m.title, "Space");
  EXPECT_EQ(m.node(2).x, 10000.0f);  // old contents stay until overwritten
}

// Equations count from 1, direction by direction within a node: (node - 1) * dof + direction, so
// node 83, direction 6 gives 82 * 6 + 6 = 498.
TEST(EquationNumberTest, NodeAndDirectionRoundTripUpToTheNodeCapacity) {
  EXPECT_EQ(EquationNumber(6, 83, 6), 498);
  EXPECT_EQ(EquationNumber(3, 100, 3), 300);
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    int expected = 0;
    for (int node = 1; node <= v->maxNodes; ++node) {
      for (int d = 1; d <= v->dofPerNode; ++d) {
        const int e = EquationNumber(v->dofPerNode, node, d);
        // The running count also proves that the numbers have no gaps and no repeats.
        ASSERT_EQ(e, ++expected);
        ASSERT_EQ(NodeOfEquation(v->dofPerNode, e), node);
        ASSERT_EQ(DirectionOfEquation(v->dofPerNode, e), d);
      }
    }
  }
}

// Through the file, a support keeps its equation for every node and direction up to the
// capacity, the plane frame's nodes above 85 included.
TEST(EquationNumberTest, SupportsRoundTripThroughTheModelFile) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    const int last = v->maxNodes * v->dofPerNode;
    // A model holds at most maxSupports supports, so the equations go through in batches. The
    // plane frame's 300 take 18 batches of 16 and a last one of 12.
    for (int first = 1; first <= last; first += v->maxSupports) {
      FrameModel m(*v);
      m.ns = static_cast<std::int16_t>(std::min<int>(v->maxSupports, last - first + 1));
      for (int s = 1; s <= m.ns; ++s)
        m.support(s).equation = static_cast<std::int16_t>(first + s - 1);
      FrameModel back(*v);
      // The model has supports but no nodes, so this relies on the reader accepting equations
      // beyond the node count.
      ASSERT_TRUE(testing::Read(testing::Write(m), back));
      ASSERT_EQ(back.ns, m.ns);
      for (int s = 1; s <= m.ns; ++s) ASSERT_EQ(back.support(s).equation, first + s - 1);
    }
  }
}

}  // namespace
}  // namespace frame
