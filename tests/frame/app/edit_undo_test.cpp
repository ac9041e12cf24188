/*
 * Plays key scripts through the scheme editor on a headless screen and compares the model, written
 * out as text, with what it should be. The small square model is built directly, before the editor
 * runs, so its making is no step of the undo history. A script either leaves by Esc, and Run
 * returns 27, or runs out at a waiting question or message, and ProgramEnd leaves that text on the
 * screen to be checked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/code_page.h"
#include "editor_fixture.h"
#include "frame/app/scheme_edits.h"
#include "frame/model/model_deletion.h"
#include "frame/model/model_file.h"
#include "platform/program_end.h"

namespace frame::testing {
namespace {

using display::Vec3;

// The last Esc, which leaves the scheme menu.
constexpr std::string_view kLeave = "key Esc\n";

// The model as its file text, under its own title, so that two models are compared by one string.
std::string Text(FrameModel& m) {
  std::ostringstream out;
  WriteModel(out, m, m.title);
  return out.str();
}

// Nodes 1 (0, 0), 2 (20, 0), 3 (0, 20), 4 (20, 20); bars 1-2, 2-4, 1-3; in the space frame
// panel 1-2-4-3; supports node 1 along X and twice node 2 along Z (the plane frame: rotation);
// loads on node 4. The cursor starts on node 1.
void Square(FrameModel& m) {
  for (const Vec3& p : {Vec3{0, 0, 0}, Vec3{20, 0, 0}, Vec3{0, 20, 0}, Vec3{20, 20, 0}}) AppendNode(m, p);
  AppendBar(m, 1, 2, {1, 2, 3, 4});
  AppendBar(m, 2, 4, {1, 2, 3, 4});
  AppendBar(m, 1, 3, {1, 2, 3, 4});
  // The plane frame has no panels, so its delete question has no panel count.
  if (m.variant().hasPanels) AppendPanel(m, {1, 2, 4, 3}, 0.5f);
  AppendSupport(m, 1, 1);
  AppendSupport(m, 2, 3);
  AppendSupport(m, 2, 3);
  // No load is zero, so the delete question counts 6 of them in the space frame and 3 in the plane
  // one.
  const float loads[] = {1, 2, 3, 4, 5, 6};
  SetNodeLoads(m, 4, loads);
}

// The same deletion is made by a direct call on a copy of the model, and both must give the same
// text; a refused or mistaken pick must change nothing.
TEST(DeleteMenu, EachItemTakesOutWhatWasPicked) {
  struct Case {
    const char* keys;  // in the delete menu
    void (*expected)(FrameModel&);
  };
  // Two steps right go from node 1 to node 2 at x = 20, and one step stops at the middle of bar 1.
  // For a support the number typed after the node is a direction: supports 2 and 3 both hold node
  // 2 in direction 3, so typing 3 takes out the later one and typing 2 finds none.
  const Case cases[] = {
      {"text 1\ntext Q\ntext Н\n", [](FrameModel& m) { DeleteNode(m, 1); }},  // Н is Y on the Russian layout
      {"text 1\ntext Q\ntext N\n", [](FrameModel&) {}},
      {"text 2\nkey Right\ntext H\n", [](FrameModel& m) { DeleteBar(m, 1); }},
      {"text 3\ntext 1\nkey Enter\n", [](FrameModel& m) { DeletePanel(m, 1); }},
      {"text 3\ntext 9\nkey Enter\ntext 0\nkey Enter\n", [](FrameModel&) {}},  // no such panels
      {"text 4\nkey Right Right\ntext Q\ntext 3\nkey Enter\n", [](FrameModel& m) { DeleteSupport(m, 3); }},
      {"text 4\nkey Right Right\ntext Q\ntext 2\nkey Enter\nkey Space\n", [](FrameModel&) {}},  // no such support
      {"text 5\nkey Right Right Up Up\ntext Q\n", [](FrameModel& m) { ClearNodeLoads(m, 1, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Esc ends the item, then the delete menu, the edit menu and the scheme menu.
    EditorScreen e(kSpaceFrame, std::string("text 9\ntext 6\n") + c.keys + "key Esc\nkey Esc\nkey Esc\nkey Esc\n");
    Square(e.model);
    // The copy is taken before the editor runs, so both deletions start from the same square.
    FrameModel expected = e.model;
    c.expected(expected);
    EXPECT_EQ(e.editor.Run(), 27);
    EXPECT_EQ(Text(e.model), Text(expected));
  }
}

TEST(DeleteMenu, TheNodeQuestionSaysWhatGoesWithIt) {
  struct Case {
    const Variant* variant;
    std::string_view pick;
    std::string_view question;
  };
  // Node 4 carries the loads of every direction.
  const Case cases[] = {
      {&kSpaceFrame, "key Right Right", "Удалить узел 2, на нем стержней 2, панелей 1, опор 2 (Y/N) ?"_cp},
      {&kPlaneFrame, "key Right Right", "Удалить узел 2, на нем стержней 2, опор 2 (Y/N) ?"_cp},
      {&kSpaceFrame, "key Right Right Up Up", "Удалить узел 4, на нем стержней 1, панелей 1, опор 0, нагрузок 6 (Y/N) ?"_cp},
      {&kPlaneFrame, "key Right Right Up Up", "Удалить узел 4, на нем стержней 1, опор 0, нагрузок 3 (Y/N) ?"_cp},
  };
  for (const Case& c : cases) {
    // The script ends right after the node is picked, so the question is still on the screen when
    // ProgramEnd comes.
    EditorScreen e(*c.variant, "text 9\ntext 6\ntext 1\n" + std::string(c.pick) + "\ntext Q\n");
    Square(e.model);
    EXPECT_THROW(e.editor.Run(), platform::ProgramEnd);
    EXPECT_TRUE(e.s.TextAreaShows({c.question})) << c.variant->name;
  }
}

// A change that took two undo levels would leave half of itself behind after the single undo, and
// the texts would differ.
TEST(Undo, OneUndoTakesBackOneChangeOfEveryKind) {
  const std::string section = "text 4\n" + Number("2") + Number("3");
  // Q picks the node under the cursor, so a Q on node 1 followed by this gives the pair 1 and 2.
  const std::string toNode2 = "key Right Right\ntext Q\n";
  // The undo is asked for in different menus, by Ctrl+U or by item 8 of the edit menu. In the bar
  // deletion, Esc ends the item, Ctrl+U undoes in the delete menu, two more Esc leave that and the
  // edit menu, and kLeave leaves the scheme menu.
  const std::string cases[] = {
      "text 1\n" + Typed3("5", "5", "5") + "key Esc\nkey Ctrl+U\n",
      section + "text Q\n" + toNode2 + "key Esc\nkey Esc\nkey Ctrl+U\n",
      "text 7\ntext Q\n" + Number("2") + "key Esc\nkey Ctrl+U\n",
      "text 8\ntext 1\n" + Number("1") + Number("2") + Number("3") + Number("4") + Number("5") + Number("6") +
          "text Q\nkey Esc\nkey Esc\nkey Ctrl+U\n",
      "text 8\ntext 2\n" + Number("2") + "text Q\n" + toNode2 + "key Esc\nkey Esc\nkey Ctrl+U\n",
      "text 9\ntext 1\ntext Q\n" + Typed3("7", "7", "7") + "key Esc\ntext 8\nkey Esc\n",
      "text 9\ntext 2\n" + Typed3("0", "0", "0") + Typed3("1", "1", "1") + "text Q\nkey Esc\nkey Ctrl+U\nkey Esc\n",
      "text 9\ntext 3\n" + Typed3("0", "0", "0") + Typed3("0", "0", "100") + Number("90") + toNode2 +
          "key Esc\ntext 8\nkey Esc\n",
      "text 9\ntext 4\n" + Typed3("0", "0", "0") + Typed3("0", "50", "0") + "text Q\nkey Esc\ntext 8\nkey Esc\n",
      "text 9\ntext 6\ntext 1\ntext Q\ntext Y\nkey Esc\nkey Esc\ntext 8\nkey Esc\n",
      "text 9\ntext 6\ntext 2\nkey Right\ntext H\nkey Esc\nkey Ctrl+U\nkey Esc\nkey Esc\n",
      "text 9\ntext 5\ntext Y\n" + Number("21000") + "key Ctrl+U\n",
      "text 9\ntext 7\ntext 1\n" + Number("1") + Number("30000") + "key Esc\ntext 8\nkey Esc\n",
      "text 9\ntext 7\ntext 1\n" + Number("2") + Number("30000") + "key Esc\ntext 8\nkey Esc\n",
  };
  for (const std::string& keys : cases) {
    SCOPED_TRACE(keys);
    EditorScreen e(kSpaceFrame, keys + std::string(kLeave));
    Square(e.model);
    const std::string before = Text(e.model);
    EXPECT_EQ(e.editor.Run(), 27);
    EXPECT_EQ(Text(e.model), before);
    // This holds for every script, the one that types 21000 included.
    EXPECT_EQ(e.model.defaultModulus, 72000);
    EXPECT_GE(e.redraws, 1);  // the undo shows the model as it is again
  }
}

TEST(Undo, TakesBackTheNewestChangesFirstAsFarAsItsLevelsGo) {
  // Five changes more than the history has levels, so the five oldest can no longer be undone and
  // their nodes stay.
  constexpr int kNodes = static_cast<int>(EditHistory::kLevels) + 5;
  std::string keys = "text 1\n";
  for (int i = 0; i < kNodes; ++i) keys += "key Space\n";
  keys += "key Esc\n";
  for (int i = 0; i < kNodes; ++i) keys += "key Ctrl+U\n";
  EditorScreen e(kPlaneFrame, keys);
  EXPECT_THROW(e.editor.Run(), platform::ProgramEnd);  // at the key the last refusal waits for
  EXPECT_EQ(e.model.nn, kNodes - static_cast<int>(EditHistory::kLevels));
  EXPECT_TRUE(e.s.TextAreaShows({"Отменять нечего"_cp}));
}

// The editor runs twice over one script and one history, and the model is touched between the two
// visits. After a changed coordinate the undo is refused and the node stays; after a changed
// displacement it still works and no node is left.
TEST(Undo, AChangeMadeOutsideTheEditorIsNotUndoneButACalculationIsNoChange) {
  struct Case {
    const char* what;
    void (*outside)(FrameModel&);
    const char* undo;  // at the second visit of the scheme menu
    int nodesAfterUndo;
  };
  // The first undo is followed by Enter to answer the refusal's message; the second gives no
  // message to answer.
  const Case cases[] = {
      {"a value typed in the results", [](FrameModel& m) { m.node(1).x = 7; }, "key Ctrl+U\nkey Enter\n", 1},
      {"results", [](FrameModel& m) { m.displacement(1, 1) = 0.5f; }, "key Ctrl+U\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first Esc ends node entry and the second ends the first Run; the remaining keys wait for
    // the second.
    EditorScreen e(kPlaneFrame, std::string("text 1\nkey Space\nkey Esc\nkey Esc\n") + c.undo + "key Esc\n");
    e.editor.Run();
    c.outside(e.model);
    EXPECT_EQ(e.editor.Run(), 27);
    EXPECT_EQ(e.model.nn, c.nodesAfterUndo);
  }
}

}  // namespace
}  // namespace frame::testing
