/*
 * Plays key scripts into the file menu and checks what a write, a read and the exit question do to
 * the model, the disk and the screen. Scene joins a one-node model to the menu through
 * InstallModelFileHooks, and RanOut runs the menu until it returns or the script has no more keys.
 * The tests prepare or inspect the same files by calling SaveModelFile and LoadModelFile directly,
 * so node counts tell the models apart: 1 in the scene, 3 on disk. Each Scene is built before its
 * test touches a file by relative name.
 */
#include "frame/app/model_file_hooks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "base/code_page.h"
#include "frame/model/model_file.h"
#include "platform/file_search.h"
#include "platform/program_end.h"
#include "run_folder.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

struct Scene {
  explicit Scene(std::string_view script) : s(script), prompts(s.screen) {
    model.nn = 1;
    menu.emplace(s.screen, listing, prompts, model.title, ".SFK", [] {});
    // Records the node count at the moment of the follow-up, which shows both that it ran and that
    // the model was already replaced.
    InstallModelFileHooks(*menu, model, saved, [this] { readNodes.push_back(model.nn); });
  }
  // True when the menu still wanted a key after the script's last one, false when it returned by
  // itself.
  bool RanOut() {
    try {
      menu->Run(0);
    } catch (const platform::ProgramEnd&) {
      return true;
    }
    return false;
  }
  // Declared first, so it is set up before the other members and outlives them; the running test's
  // name keeps the tests' folders apart.
  RunFolder folder{"model_file_hooks_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  ui::testing::HeadlessScreen s;
  ui::Prompts prompts;
  FrameModel model{kSpaceFrame};
  SavedModelText saved;
  platform::FileSearch listing;
  std::optional<exchange::FileMenu> menu;
  std::vector<int> readNodes;  // the model's nodes each time a read was followed up
};

TEST(ModelFileHooks, AWriteOntoADirectoryShowsWhyAndKeepsEverything) {
  Scene m("text 1\ntext OUT\nkey Enter\ntext Y\nkey Enter\n");
  fs::create_directory("OUT.SFK");
  // A directory with something in it cannot be replaced by a rename or a plain remove.
  std::ofstream("OUT.SFK/inside") << "kept";
  EXPECT_TRUE(m.RanOut()) << "the message waits for a key";
  // The same save made to fail directly gives the expected text, so the system's wording is not
  // fixed here.
  std::string expected;
  FrameModel scratch(kSpaceFrame);
  ASSERT_FALSE(SaveModelFile("OUT.SFK", scratch, "", expected));
  EXPECT_TRUE(m.s.TextAreaShows({text::Utf8ToCp866(expected)})) << expected;
  EXPECT_TRUE(fs::is_directory("OUT.SFK"));
  EXPECT_TRUE(fs::exists("OUT.SFK/inside"));
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_FALSE(e.path().filename().string().starts_with("OUT.SFK.TMP")) << "temporary left: " << e.path();
  EXPECT_EQ(m.model.nn, 1);
}

// Notes after the old model's closing line survive the overwrite, after the new model.
TEST(ModelFileHooks, AWriteOverAModelKeepsTheTextAfterIt) {
  Scene m("text 1\ntext OUT\nkey Enter\ntext Y\nkey Enter\n");
  FrameModel old(kSpaceFrame);
  old.nn = 3;
  std::string message;
  ASSERT_TRUE(SaveModelFile("OUT.SFK", old, "old", message)) << message;
  const std::string notes = "\x8f\xe0\xa8\xac\xa5\xe7\xa0\xad\xa8\xa5: bolts M20\r\n\r\nsecond line";
  // Binary mode keeps the CR LF pairs as they are, for the byte comparison at the end.
  std::ofstream("OUT.SFK", std::ios::binary | std::ios::app) << notes;
  m.RanOut();
  std::ifstream in("OUT.SFK", std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  FrameModel back(kSpaceFrame);
  base::FileError error;
  int textAfter = 0;
  ASSERT_TRUE(LoadModelFile("OUT.SFK", back, error, &textAfter)) << base::Describe(error);
  EXPECT_EQ(back.nn, 1) << "the new model is written";
  EXPECT_GT(textAfter, 0);
  ASSERT_GE(written.size(), notes.size());
  EXPECT_EQ(written.substr(written.size() - notes.size()), notes);
}

TEST(ModelFileHooks, AReadReplacesTheModelAndItsTitleOnlyWhenTheFileIsWhole) {
  FrameModel saved(kSpaceFrame);
  saved.nn = 3;
  std::string message;
  {
    Scene m("text 2\nkey Enter\nkey Esc\n");
    ASSERT_TRUE(SaveModelFile("GOOD.SFK", saved, "good one", message)) << message;
    EXPECT_FALSE(m.RanOut());
    EXPECT_EQ(m.model.nn, 3);
    EXPECT_EQ(m.model.title, "good one");
    // The braces make a vector of one element equal to 3, not three elements.
    EXPECT_EQ(m.readNodes, std::vector<int>{3}) << "followed up once, with the model read";
  }
  // The first Scene has ended with its block, because both use the same folder name.
  Scene bad("text 2\nkey Enter\n");
  ASSERT_TRUE(SaveModelFile("HALF.SFK", saved, "half", message)) << message;
  fs::resize_file("HALF.SFK", fs::file_size("HALF.SFK") / 2);
  bad.model.title = "mine";
  EXPECT_TRUE(bad.RanOut());
  EXPECT_EQ(bad.model.nn, 1);
  EXPECT_EQ(bad.model.title, "mine");
  EXPECT_TRUE(bad.readNodes.empty()) << "no follow-up for a file that was not read";
}

TEST(ModelFileHooks, TheExitQuestionSaysWhenTheModelHasUnsavedChanges) {
  constexpr std::string_view question = "1 - Записать схему в файл, 0 - Выход без записи"_cp;
  constexpr std::string_view unsaved = "Схема изменена и не записана"_cp;
  struct Case {
    const char* name;
    const char* keys;  // before the exit item, "3"
    bool edited;       // the model changed after it was remembered at the start
    bool saysUnsaved;
  };
  // The written case needs no Y after the name, as OUT.SFK does not exist yet.
  const Case cases[] = {{"untouched", "", false, false},
                        {"edited", "", true, true},
                        {"edited, then written", "text 1\ntext OUT\nkey Enter\nkey Enter\n", true, false},
                        {"edited, then read", "text 2\nkey Enter\n", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The script stops at the exit question, leaving its text on the screen to be checked.
    Scene m(std::string(c.keys) + "text 3\n");
    std::string message;
    FrameModel other(kSpaceFrame);
    ASSERT_TRUE(SaveModelFile("GOOD.SFK", other, "good", message)) << message;
    m.saved.Remember(m.model);
    if (c.edited) m.model.node(1).x = 5;
    EXPECT_TRUE(m.RanOut());
    if (c.saysUnsaved)
      EXPECT_TRUE(m.s.TextAreaShows({question, unsaved}));
    else
      EXPECT_TRUE(m.s.TextAreaShows({question}));
  }
}

}  // namespace
}  // namespace frame
