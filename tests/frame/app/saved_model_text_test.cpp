/*
 * Checks that a saved text of a model detects whether the model has changed since, and that
 * leaving asks about saving only when it has. Remember takes the state to compare with, Changed
 * compares a model against it, and MayLeave uses both with a screen and a save callback. The tests
 * call Remember before any edit, so each difference comes from the edit under test.
 */
#include "frame/app/saved_model_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "frame_builder.h"
#include "screen_fixture.h"

namespace frame {
namespace {

FrameModel TwoNodes() {
  solver::testing::FrameBuilder b(kSpaceFrame);
  b.Bar(b.Node(0, 0), b.Node(100, 0));
  b.Support(1, 1);
  return b.model();
}

struct Edit {
  const char* name;
  std::function<void(FrameModel&)> apply;
};

TEST(SavedModelText, EveryChangeTheFileCarriesCounts) {
  const Edit edits[] = {
      {"node moved", [](FrameModel& m) { m.node(1).y = 5; }},
      {"node added", [](FrameModel& m) { m.nn = 3; }},
      {"section", [](FrameModel& m) { m.bar(1).f = 12; }},
      {"support", [](FrameModel& m) { m.support(1).equation = 2; }},
      {"load", [](FrameModel& m) { m.load(1, 8) = -20; }},
      {"result of a calculation", [](FrameModel& m) { m.displacement(1, 7) = 0.25f; }},
      {"modulus", [](FrameModel& m) { m.modulus(1) = 21000; }},
      {"title", [](FrameModel& m) { m.title = "other"; }},
      {"combination added", [](FrameModel& m) { m.combinations.push_back({"A", {{1.35, 1}}}); }},
  };
  for (const Edit& e : edits) {
    // A fresh model and a fresh memory for each edit: an earlier edit left in place could make
    // Changed true and hide one that goes unnoticed.
    FrameModel m = TwoNodes();
    SavedModelText saved;
    saved.Remember(m);
    EXPECT_FALSE(saved.Changed(m)) << e.name;
    e.apply(m);
    EXPECT_TRUE(saved.Changed(m)) << e.name;
    saved.Remember(m);
    EXPECT_FALSE(saved.Changed(m)) << e.name << ", remembered";
  }
}

TEST(SavedModelText, ComparingLeavesTheModelAsItIs) {
  // The writer would set NLC to 1; the model compared keeps its 0.
  FrameModel m = TwoNodes();
  m.nlc = 0;
  SavedModelText saved;
  saved.Remember(m);
  EXPECT_FALSE(saved.Changed(m));
  EXPECT_EQ(m.nlc, 0);
}

struct LeaveCase {
  const char* name;
  const char* keys;
  bool saveWrites;  // what the File menu's save reports
  bool leaves;
  int saves;        // how often the save was asked for
};

class MayLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(MayLeaveTest, AnswersTheQuestion) {
  const LeaveCase& c = GetParam();
  ui::testing::HeadlessScreen s(c.keys);
  FrameModel m = TwoNodes();
  SavedModelText saved;
  saved.Remember(m);
  // Without a change MayLeave returns true before it reads a key, and the scripted answers would
  // go untested.
  m.node(1).z = 3;
  s.screen.ShowMessage(2, "what was shown"_cp);
  int saves = 0;
  // The comma operator counts the call first and then returns saveWrites, so a save that reports
  // false still counts as asked for.
  EXPECT_EQ(MayLeave(s.screen, saved, m, [&] { return ++saves, c.saveWrites; }), c.leaves);
  EXPECT_EQ(saves, c.saves);
  const std::vector<std::pair<int, std::string>> kept{{2, "what was shown"}};
  EXPECT_EQ(s.screen.Content().messages, kept) << "kept, to be drawn again";
}

// The Cyrillic letter shares its key with N on a Russian keyboard. In the last case 5 and Enter
// answer nothing, and only the n after them lets the program leave.
INSTANTIATE_TEST_SUITE_P(
    Answers, MayLeaveTest,
    ::testing::Values(LeaveCase{"NoLeaves", "text N\n", true, true, 0},
                      LeaveCase{"CyrillicNoLeaves", "text т\n", true, true, 0},
                      LeaveCase{"EscStays", "key Esc\n", true, false, 0},
                      LeaveCase{"YesSavesAndLeaves", "text y\n", true, true, 1},
                      LeaveCase{"YesNotWrittenStays", "text Y\n", false, false, 1},
                      LeaveCase{"OtherKeysAskAgain", "text 5\nkey Enter\ntext n\n", true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MayLeave, UnchangedModelLeavesWithoutAsking) {
  ui::testing::HeadlessScreen s("");  // a key read would end the script
  FrameModel m = TwoNodes();
  SavedModelText saved;
  saved.Remember(m);
  EXPECT_TRUE(MayLeave(s.screen, saved, m, [] { return false; }));
}

}  // namespace
}  // namespace frame
