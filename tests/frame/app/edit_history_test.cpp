/*
 * Drives the undo history directly on a model, without the editor: a state is remembered before
 * each change, and undo goes back through the states, newest first, while the byte budget limits
 * how many are kept.
 */
#include <gtest/gtest.h>

#include "frame/app/edit_history.h"
#include "frame/app/scheme_edits.h"

namespace frame {
namespace {

TEST(EditHistory, UndoPutsBackTheModelButKeepsTheTitle) {
  FrameModel m(kSpaceFrame);
  EditHistory history(m);
  EXPECT_FALSE(history.Undo());
  history.Remember();
  AppendNode(m, {1, 2, 3});
  m.title = "Saved as";
  history.Remember();
  history.Discard();  // a change that did not happen
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(m.nn, 0);
  EXPECT_EQ(m.title, "Saved as");
  EXPECT_FALSE(history.Undo());
}

TEST(EditHistory, TheBudgetBoundsTheLevelsAndATooLargeModelKeepsNone) {
  FrameModel m(kPlaneFrame);
  const std::size_t size = ModelBytes(m);
  // Room for three states: after five changes those before changes 3, 4 and 5 remain, so undoing
  // them all stops at 2 nodes.
  EditHistory three(m, 3 * size);
  for (int i = 0; i < 5; ++i) {
    three.Remember();
    AppendNode(m, {static_cast<double>(i), 0, 0});
  }
  EXPECT_EQ(three.Levels(), 3u);
  while (three.Undo()) {
  }
  EXPECT_EQ(m.nn, 2);  // the two oldest changes were forgotten
  EXPECT_FALSE(three.TooLarge());

  // One byte short of a single state.
  EditHistory none(m, size - 1);
  none.Remember();
  EXPECT_TRUE(none.TooLarge());
  EXPECT_EQ(none.Levels(), 0u);
  EXPECT_FALSE(none.Undo());
}

}  // namespace
}  // namespace frame
