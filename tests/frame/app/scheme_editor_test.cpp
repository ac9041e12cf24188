/*
 * Drives the scheme editor with scripted keys and checks the model it leaves behind: nodes, bars,
 * panels, supports, loads and the edit menu's moves, rotations and copies. Script joins the
 * replies in the order the prompts read them, so one prompt more or less shifts every later reply.
 * The cursor carries over from one reply to the next, which decides what a later Q picks. Most
 * scripts end with the Esc that closes the scheme menu, and the tests then read the model, the
 * redraw count or the drawn items.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor_fixture.h"
#include "frame/app/scheme_edits.h"

namespace frame::testing {
namespace {

using display::Vec3;

// Leaves the scheme menu.
constexpr std::string_view kLeave = "key Esc\n";

TEST(SchemeEditor, NodesAtTypedPointsAndAtAnExistingNode) {
  // Q picks at the cursor, which still stands on the last typed point (100, 0, 50), so node 3 gets
  // the place of node 2. The first Esc ends the node run and the second the menu, whose key code
  // 27 is what Run returns.
  EditorScreen e(kSpaceFrame, Script({"text 1\n", Typed3("0", "0", "0"), Typed3("100", "0", "50"), "text Q\n",
                                      "key Esc\n", std::string(kLeave)}));
  EXPECT_EQ(e.editor.Run(), 27);
  ASSERT_EQ(e.model.nn, 3);
  EXPECT_EQ(e.At(2), (Vec3{100, 0, 50}));
  EXPECT_EQ(e.At(3), e.At(2));  // a node picked with Q gives a separate node there
  EXPECT_EQ(e.drawn, (std::vector<std::string>{"node 1", "node 2", "node 3"}));
}

TEST(SchemeEditor, KeyMovesLandExactlyOnTheSteps) {
  // With the starting step of 10, two moves right and one up give (20, 10). The comparison is
  // exact, so a step that picked up a rounding error would fail.
  EditorScreen e(kPlaneFrame, Script({"text 1\n", "key Right Right Up\nkey Space\n", "key Esc\n", std::string(kLeave)}));
  e.editor.Run();
  ASSERT_EQ(e.model.nn, 1);
  EXPECT_EQ(e.model.node(1).x, 20);
  EXPECT_EQ(e.model.node(1).y, 10);
}

TEST(SchemeEditor, CtrlDTakesBackOnlyANodeOfThisRun) {
  // The node appended beforehand is node 1 and the typed ones are 2 and 3. The first Ctrl+D
  // removes node 3 and redraws; the second must not reach back to node 2, so the count stays at 2
  // with one redraw.
  EditorScreen e(kPlaneFrame, Script({"text 1\n", Typed("1", "1"), Typed("2", "2"), "key Ctrl+D\n",
                                      "text 1\nkey Ctrl+D\n", std::string(kLeave)}));
  AppendNode(e.model, {5, 5, 0});
  e.editor.Run();
  // The first run took back its second node; the second run had appended none.
  ASSERT_EQ(e.model.nn, 2);
  EXPECT_EQ(e.model.node(2).x, 1);
  EXPECT_EQ(e.redraws, 1);
}

TEST(SchemeEditor, ACtrlDWithNoNodesLeavesTheCountAtZero) {
  EditorScreen e(kSpaceFrame, Script({"text 1\nkey Ctrl+D\n", std::string(kLeave)}));
  e.editor.Run();
  EXPECT_EQ(e.model.nn, 0);
}

TEST(SchemeEditor, ChainOfExplicitBarsEndedAtOnceKeepsItsFreeNode) {
  // In the space frame the first number after 2 chooses what is built: 1 for bars with a typed
  // section, 2 for panels. The four numbers after it end up in f, jz, jy and jk. The chain broken
  // off after one point leaves node 1 behind, so the next chain uses nodes 2, 3 and 4.
  EditorScreen e(kSpaceFrame,
                 Script({"text 2\n", Number("1"), Number("10"), Number("20"), Number("30"), Number("40"),
                         Typed3("0", "0", "0"), "key Esc\n",  // ended at once: no bar
                         Typed3("0", "0", "0"), Typed3("0", "0", "100"), Typed3("100", "0", "100"), "key Esc\nkey Esc\n",
                         std::string(kLeave)}));
  e.editor.Run();
  EXPECT_EQ(e.model.nn, 4);
  ASSERT_EQ(e.model.nb, 2);
  EXPECT_EQ(e.model.bar(1).start, 2);
  EXPECT_EQ(e.model.bar(1).end, 3);
  EXPECT_EQ(e.model.bar(2).start, 3);
  EXPECT_EQ(e.model.bar(2).end, 4);
  const Bar& b = e.model.bar(2);
  EXPECT_EQ(b.f, 10);
  EXPECT_EQ(b.jz, 20);
  EXPECT_EQ(b.jy, 30);
  EXPECT_EQ(b.jk, 40);
  EXPECT_EQ(b.angle, 0);
}

TEST(SchemeEditor, ACancelledCoordinateMakesNothingAndEndsThePickAsAnEsc) {
  // Each script leaves the scheme menu at its end only if the cancel ended its pick as an Esc
  // would; node 1 at the origin is there before.
  struct Case {
    const Variant* variant;
    std::string keys;
    int nn, nb, np;
  };
  const std::string section = Number("1") + Number("10") + Number("20") + Number("30") + Number("40");
  // The expected node counts include node 1, appended before the run. In the first case the typed
  // point adds node 2, and the Esc after G and one number drops the point begun there, which
  // leaves 2. The cases starting with 9 break off a move or the input for one, so they stay at 1.
  const Case cases[] = {
      {&kSpaceFrame, "text 1\n" + Typed3("5", "5", "5") + "text G\n" + Number("1") + "key Esc\n", 2, 0, 0},
      {&kSpaceFrame, "text 2\n" + section + Typed3("0", "9", "0") + "text G\n" + Number("7") + "key Esc\nkey Esc\n", 2, 0, 0},
      {&kPlaneFrame, "text 2\n" + Number("10") + Number("20") + "text N\n" + Typed("0", "9") + "text K\nkey Esc\nkey Esc\n",
       2, 0, 0},
      {&kSpaceFrame, "text 2\n" + Number("2") + Number("1") + Typed3("0", "9", "0") + "text D\nkey Esc\n", 2, 0, 0},
      {&kSpaceFrame, "text 9\ntext 1\ntext Q\ntext G\n" + Number("9") + "key Esc\nkey Esc\n", 1, 0, 0},
      {&kPlaneFrame, "text 9\ntext 4\ntext K\nkey Esc\nkey Esc\n", 1, 0, 0},
      {&kPlaneFrame, "text 9\ntext 2\n" + Typed("0", "0") + "text D\n" + Number("5") + "key Esc\nkey Esc\n", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorScreen e(*c.variant, c.keys + std::string(kLeave));
    AppendNode(e.model, {});
    EXPECT_EQ(e.editor.Run(), 27);
    EXPECT_EQ(e.model.nn, c.nn);
    EXPECT_EQ(e.model.nb, c.nb);
    EXPECT_EQ(e.model.np, c.np);
    EXPECT_EQ(e.At(1), Vec3{});  // the move was cancelled
  }
}

TEST(SchemeEditor, FullTablesRefuseWithAMessageAndMakeNoNodeForABar) {
  // The bar table fills during the chain: its last free point makes no node. Then a chain, a
  // node and a support are refused at once, each waiting for a key.
  EditorScreen e(kPlaneFrame, Script({"text 4\n", Number("2"), Number("1"), Typed("0", "0"), Typed("10", "0"),
                                      Typed("20", "0"), "key Enter\n", "text 4\n", "key Enter\nkey Enter\nkey Enter\n",
                                      std::string(kLeave)}));
  // The plane frame's bar table holds 100, so there is room for one more. The points (0, 0) and
  // (10, 0) make nodes 1 and 2 and bar 100; (20, 0) is refused before its node is made, or the
  // model would keep a node that no bar uses.
  e.model.nb = 99;
  e.editor.Run();
  EXPECT_EQ(e.model.nb, 100);
  EXPECT_EQ(e.model.nn, 2);
  EXPECT_EQ(e.model.bar(100).end, 2);
}

TEST(SchemeEditor, FullNodeAndSupportTablesRefuseTheirItems) {
  EditorScreen e(kSpaceFrame, Script({"text 1\n", Typed3("1", "2", "3"), "key Enter\n", "key Esc\n",
                                      "text 7\n", "text Q\n", Number("1"), "key Enter\n", std::string(kLeave)}));
  // Raising the counts directly fills both tables without scripting 83 nodes and 30 supports. An
  // item accepted in spite of that would show as 84 or 31.
  e.model.nn = 83;
  e.model.ns = 30;
  e.editor.Run();
  EXPECT_EQ(e.model.nn, 83);
  EXPECT_EQ(e.model.ns, 30);
}

TEST(SchemeEditor, BarFromANodeToItselfIsMadeWithAWarning) {
  // The cursor is still on the first typed point when Q is pressed, so the second end picks node 1
  // again. The warning does not undo the bar, which stays in the model with both ends at 1.
  EditorScreen e(kSpaceFrame, Script({"text 3\n", Number("2"), Number("1"), Typed3("0", "0", "0"),
                                      "text Q\n", "key Enter\n",  // the warning's key
                                      "key Esc\nkey Esc\n", std::string(kLeave)}));
  e.editor.Run();
  ASSERT_EQ(e.model.nb, 1);
  EXPECT_EQ(e.model.bar(1).start, 1);
  EXPECT_EQ(e.model.bar(1).end, 1);
}

TEST(SchemeEditor, PlaneHingeOnlyAtTheStartOfTheFirstBar) {
  // Y answers the hinge question for the whole chain, but only its first bar takes it: a hinged
  // end is stored as the negative node number, here -1. Bar 2 starts at plain node 2, so the joint
  // between the bars stays rigid.
  EditorScreen e(kPlaneFrame, Script({"text 2\n", Number("5"), Number("7"), "text Y\n", Typed("0", "0"),
                                      Typed("10", "0"), Typed("20", "0"), "key Esc\nkey Esc\n", std::string(kLeave)}));
  e.editor.Run();
  ASSERT_EQ(e.model.nb, 2);
  EXPECT_EQ(e.model.bar(1).start, -1);
  EXPECT_EQ(e.model.bar(1).end, 2);
  EXPECT_EQ(e.model.bar(2).start, 2);
  EXPECT_EQ(e.model.bar(1).f, 5);
  EXPECT_EQ(e.model.bar(1).jz, 7);
}

TEST(SchemeEditor, SectionsFromDimensionsAndThePromptsRememberTheirValues) {
  // A box whose area is not positive makes nothing, refused until a key; the pipe's second visit
  // offers its values.
  EditorScreen e(kSpaceFrame, Script({"text 6\n", Number("0"), Number("0"), Number("0"), Number("0"), "key Enter\n",
                                      "text 3\n", Number("4"), Number("2"), Typed3("0", "0", "0"), Typed3("1", "0", "0"),
                                      "key Esc\nkey Esc\n", "text 3\nkey Enter\nkey Enter\n", "text Q\n",
                                      Typed3("2", "0", "0"), "key Esc\nkey Esc\n", std::string(kLeave)}));
  e.editor.Run();
  ASSERT_EQ(e.model.nb, 2);
  // The expected values come from the same function with the typed 4 and 2, so this checks that
  // the prompts pass their numbers on in the right order, not the section formula. Bar 2 got its
  // section from Enter alone, and matching values mean both numbers were offered again.
  const SectionValues pipe = *ComputeSection(kSpaceFrame, SectionKind::Pipe, std::vector<long double>{4, 2});
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(e.model.bar(k).f, pipe.f);
    EXPECT_EQ(e.model.bar(k).jk, pipe.jk);
  }
  EXPECT_EQ(e.model.bar(2).start, 2);
}

TEST(SchemeEditor, PanelNeedsFourCornersAndWarnsOfARepeatedOne) {
  EditorScreen e(kSpaceFrame,
                 Script({"text 2\n", Number("2"), Number("0.5"), Typed3("0", "0", "0"), Typed3("10", "0", "0"),
                         Typed3("10", "10", "0"), Typed3("0", "10", "0"),  // panel 1
                         "text Q\n", "key Left\ntext Q\n", "key Up Up\ntext Q\n", "text Q\n", "key Enter\n",  // panel 2, warned
                         Typed3("5", "5", "5"), "key Esc\n",  // no panel
                         std::string(kLeave)}));
  e.editor.Run();
  ASSERT_EQ(e.model.np, 2);
  // Panel 1 brings four nodes, and panel 2 adds none because its corners are picked with Q. The
  // fifth is the free corner of the third panel, which stays although that panel was broken off.
  EXPECT_EQ(e.model.nn, 5);
  EXPECT_EQ(e.model.panel(1).nodes[3], 4);
  EXPECT_EQ(e.model.panel(1).thickness, 0.5f);
  EXPECT_EQ(e.model.panel(1).material, 1);
  EXPECT_FALSE(PanelWarning(e.model, 2).empty());
}

TEST(SchemeEditor, SupportsAcceptOnlyANodeAndAValidDirection) {
  // The direction is rounded, not cut off: 2.6 becomes 3. A space frame node has six directions,
  // so 7 is refused and the count stays at 2. Both supports are on node 1, where the equation
  // number equals the direction.
  EditorScreen e(kSpaceFrame, Script({"text 7\n", Typed3("0", "0", "0"),  // a free point is no node
                                      "text 7\n", "text Q\n", Number("5"), "text Q\n", Number("2.6"), "text Q\n",
                                      Number("7"), std::string(kLeave)}));
  AppendNode(e.model, {0, 0, 0});
  AppendNode(e.model, {50, 0, 0});
  AppendBar(e.model, 1, 2, {});
  e.model.loadCase(1).supportDisplacement[0] = 3;  // left by an earlier, larger model
  e.editor.Run();
  ASSERT_EQ(e.model.ns, 2);
  EXPECT_EQ(e.model.support(1).equation, 5);
  EXPECT_EQ(e.model.support(2).equation, 3);
  // The displacement slots beyond the support count can hold old values. A new support has to
  // clear its own slot, or it would start with the 3 left there.
  EXPECT_EQ(e.model.loadCase(1).supportDisplacement[0], 0);
}

TEST(SchemeEditor, BarNumberIsNoNodeForASupport) {
  // One step right puts the cursor at (10, 0), the middle of the bar, and H picks the bar there.
  // Its number 1 is also a valid node number, so accepting it unchecked would put a support on
  // node 1.
  EditorScreen e(kPlaneFrame, Script({"text 7\n", "key Right\ntext H\n", std::string(kLeave)}));
  AppendNode(e.model, {0, 0, 0});
  AppendNode(e.model, {20, 0, 0});
  AppendBar(e.model, 1, 2, {});
  e.editor.Run();
  EXPECT_EQ(e.model.ns, 0);
}

TEST(SchemeEditor, PlaneSupportDirectionIsRemembered) {
  // Enter at the second prompt takes the remembered 3. Direction 4 does not exist in the plane
  // frame, with its three directions per node, so the third support is refused.
  EditorScreen e(kPlaneFrame, Script({"text 7\n", "text Q\n", Number("3"), "text Q\nkey Enter\n", "text Q\n", Number("4"),
                                      std::string(kLeave)}));
  AppendNode(e.model, {0, 0, 0});
  e.editor.Run();
  ASSERT_EQ(e.model.ns, 2);
  EXPECT_EQ(e.model.support(1).equation, 3);
  EXPECT_EQ(e.model.support(2).equation, 3);
}

TEST(SchemeEditor, NodalLoadsReplaceAndLineLoadsAdd) {
  const std::string nodal = "text 1\n" + Number("1") + Number("2") + Number("3") + "text Q\n" + "text Q\nkey Esc\n";
  const std::string line = "text 2\n" + Number("2") + "key Left\ntext Q\n" + "key Right\ntext Q\nkey Esc\n";
  // The nodal loads must come first: they replace what a node carries and would wipe out line
  // loads entered earlier. A line load of 2 over a length of 10 is 20 in all, half to each end.
  EditorScreen e(kPlaneFrame, Script({"text 8\n", nodal, nodal, line, line, "key Esc\n", std::string(kLeave)}));
  AppendNode(e.model, {0, 0, 0});
  AppendNode(e.model, {10, 0, 0});
  e.views.Pointer().SetCursorSteps(10);
  e.editor.Run();
  // Node 1 got the nodal loads twice (replaced); the chain (0,0)-(10,0) with q = 2 twice adds
  // (0, 10) to each end twice.
  EXPECT_EQ(e.model.load(1, 1), 1);
  EXPECT_EQ(e.model.load(1, 2), 2 + 20);
  EXPECT_EQ(e.model.load(1, 3), 3);
  EXPECT_EQ(e.model.load(1, 4), 0);
  EXPECT_EQ(e.model.load(1, 5), 20);
}

TEST(SchemeEditor, LoadsMenuPassesOtherKeysToTheMainMenu) {
  // Ctrl-Z has the view open the File menu (here the missing hook, which waits for a key).
  EditorScreen e(kSpaceFrame, "text 8\nkey Ctrl+Z\nkey Enter\n");
  EXPECT_EQ(e.editor.Run(), 26);
}

TEST(EditMenu, MoveOneNodeAndSeveralByAShift) {
  EditorScreen e(kSpaceFrame,
                 Script({"text 9\n", "text 1\n", "text Q\n", Typed3("7", "8", "9"), "key Esc\n",
                         "text 2\n", Typed3("0", "0", "0"), Typed3("1", "2", "3"), "text Q\n", "text Q\n", "key Esc\n",
                         "key Esc\n", std::string(kLeave)}));
  AppendNode(e.model, {0, 0, 0});
  e.editor.Run();
  // Node 1 went to (7, 8, 9), then was picked twice and moved twice.
  EXPECT_EQ(e.At(1), (Vec3{9, 12, 15}));
  // Each move shows the whole picture again, so the node's bars follow it at once.
  EXPECT_EQ(e.redraws, 3);
}

TEST(EditMenu, RotationAboutASpaceAxisAndAZeroAxisIsRefused) {
  // Two equal points give an axis without length, which is refused until a key; dividing by that
  // length would turn coordinates into NaN. The second attempt uses the Z axis and 90 degrees.
  EditorScreen e(kSpaceFrame, Script({"text 9\n", "text 3\n", Typed3("0", "0", "0"), Typed3("0", "0", "0"), "key Enter\n",
                                      "text 3\n", Typed3("0", "0", "0"), Typed3("0", "0", "10"), Number("90"),
                                      Typed3("0", "0", "0"), "text Q\n", "key Esc\nkey Esc\n", std::string(kLeave)}));
  AppendNode(e.model, {10, 0, 3});
  AppendNode(e.model, {0, 0, 0});
  e.views.Pointer().SetPosition({10, 0, 3});
  e.editor.Run();
  // The typed point (0, 0, 0) is the cursor; Q picks node 2 there: on the axis, it stays.
  EXPECT_EQ(e.At(2), (Vec3{0, 0, 0}));
  EXPECT_FALSE(std::isnan(e.model.node(2).x));
}

TEST(EditMenu, PlaneRotationTurnsCounterClockwiseAboutTheCentre) {
  EditorScreen e(kPlaneFrame, Script({"text 9\n", "text 3\n", Typed("0", "0"), Number("90"), "key Right\ntext Q\n",
                                      "key Esc\nkey Esc\n", std::string(kLeave)}));
  AppendNode(e.model, {10, 0, 0});
  e.editor.Run();
  // The sine and cosine of 90 degrees are not exact in floating point, so (10, 0) turns into (0,
  // 10) only within a tolerance.
  EXPECT_NEAR(e.model.node(1).x, 0, 1e-4);
  EXPECT_NEAR(e.model.node(1).y, 10, 1e-4);
  EXPECT_EQ(e.redraws, 1);
}

TEST(EditMenu, CopyNodesMakesNewNodesWithoutLoads) {
  EditorScreen e(kPlaneFrame, Script({"text 9\n", "text 4\n", Typed("0", "0"), Typed("0", "50"), "key Right\ntext Q\n",
                                      "key Esc\nkey Esc\n", std::string(kLeave)}));
  AppendNode(e.model, {10, 0, 0});
  e.model.load(1, 2) = -5;
  e.editor.Run();
  ASSERT_EQ(e.model.nn, 2);
  EXPECT_EQ(e.At(2), (Vec3{10, 50, 0}));
  // Equation 5 is the second direction of node 2, three equations after the -5 on node 1. It would
  // read -5 if the copy had taken the loads along.
  EXPECT_EQ(e.model.load(1, 5), 0);
  EXPECT_EQ(e.model.load(1, 2), -5);
}

TEST(EditMenu, NewSchemeAnsweredNoKeepsTheModelYesClearsAndAsksTheModulus) {
  // The refusal returns to the scheme menu, so 9 opens the edit menu again before the second try.
  // The modulus typed after Y becomes both the value of material 1 and the default, while the
  // title outlives the clearing.
  EditorScreen e(kSpaceFrame, Script({"text 9\n", "text 5\ntext N\n", "text 9\n", "text 5\ntext Y\n", Number("200000"),
                                      std::string(kLeave)}));
  AppendNode(e.model, {10, 0, 0});
  e.model.title = "keep";
  e.editor.Run();
  EXPECT_EQ(e.model.nn, 0);
  EXPECT_EQ(e.model.modulus(1), 2e5f);
  EXPECT_EQ(e.model.defaultModulus, 2e5f);
  EXPECT_EQ(e.model.title, "keep");
}

TEST(EditMenu, NewSchemeAnsweredNoLeavesTheModel) {
  EditorScreen e(kPlaneFrame, Script({"text 9\n", "text 5\ntext N\n", std::string(kLeave)}));
  AppendNode(e.model, {10, 0, 0});
  e.editor.Run();
  // The test before ends with no nodes whatever N did, so only this one shows that N keeps them.
  EXPECT_EQ(e.model.nn, 1);
}

}  // namespace
}  // namespace frame::testing
