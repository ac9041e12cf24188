/*
 * Runs the File menu from scripted keys and checks the key it returns, the files on disk and the
 * calls its hooks received. Each script walks through prompts in the order the menu asks them, so
 * a change in that order shifts every later key. A script that ends in Esc brings Run back with
 * 27; one that stops early makes Run return nothing and leaves the last prompt or message on the
 * screen to be checked. Files are put after the scene is built, since they belong in its folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "base/code_page.h"
#include "file_menu_scene.h"

namespace exchange::testing {
namespace {

TEST(FileMenuWrite, AnExistingFileIsReplacedOnlyOnYes) {
  struct Case {
    const char* answer;
    bool replaced;
  };
  // Item 1 asks for the name, then about an existing file, then for the title, where Enter accepts
  // the current one. After N the menu is back, and the final Esc leaves it.
  for (const Case c : {Case{"N", false}, Case{"n", false}, Case{"Y", true}, Case{"y", true}}) {
    // Y goes on to the title prompt.
    FileMenuScene m(std::string("text 1\ntext OLD\nkey Enter\ntext ") + c.answer + (c.replaced ? "\nkey Enter" : "") +
                    "\nkey Esc\n");
    Put("OLD.SFK", "precious\r\n");
    EXPECT_EQ(m.Run(), 27) << c.answer;
    EXPECT_EQ(Contents("OLD.SFK"), c.replaced ? "MODEL OLD TITLE" : "precious\r\n") << c.answer;
    EXPECT_EQ(m.writes.size(), c.replaced ? 1u : 0u) << c.answer;
    // The name is remembered even when the answer was N.
    EXPECT_EQ(m.menu.FileName(), "OLD");
  }
}

TEST(FileMenuWrite, TheQuestionNamesTheFile) {
  FileMenuScene m("text 1\ntext OLD\nkey Enter\n");
  Put("OLD.SFK", "precious\r\n");
  // Nothing is returned because the script ends at the question, which is therefore still
  // displayed.
  EXPECT_FALSE(m.Run());
  EXPECT_TRUE(m.s.TextAreaShows({" Файл OLD.SFK уже есть."_cp, " Выводить в старый файл (Y/N) ?"_cp}));
}

TEST(FileMenuWrite, NamesMatchTheDiskWithoutRegardToCase) {
  // An existing file in other letters is the one asked about and written; a new one gets the
  // name as typed and the extension in capitals.
  FileMenuScene m(
      "text 1\ntext Old\nkey Enter\ntext Y\nkey Enter\n"
      "text 1\nkey Backspace Backspace Backspace\ntext neu\nkey Enter\nkey Enter\nkey Esc\n");
  // The name is typed as Old, so only a search that ignores case finds this file and asks the
  // question that the Y answers. On the second round the prompt still holds Old, and three
  // Backspaces clear it before neu.
  Put("old.sfk", "precious\r\n");
  EXPECT_EQ(m.Run(), 27);
  ASSERT_EQ(m.writes.size(), 2u);
  EXPECT_EQ(m.writes[0].file.filename(), "old.sfk");
  EXPECT_EQ(Contents("old.sfk"), "MODEL OLD TITLE");
  // On a disk that tells case apart, writing under the typed name would have left a second file
  // here.
  EXPECT_FALSE(fs::exists("Old.SFK"));
  EXPECT_EQ(m.writes[1].file.filename(), "neu.SFK");
  EXPECT_TRUE(fs::exists("neu.SFK"));
}

TEST(FileMenuWrite, AnEmptyNameIsRefusedWithAMessage) {
  FileMenuScene m("text 1\nkey Enter\n");
  EXPECT_FALSE(m.Run());
  EXPECT_TRUE(m.writes.empty());
  EXPECT_TRUE(m.s.TextAreaShows({"Имя файла не задано: схема не записана"_cp}));
  // The scene's folder starts empty, so any entry means a file was made in spite of the refusal,
  // for example one named by the extension alone.
  for (const auto& entry : fs::directory_iterator(".")) ADD_FAILURE() << "created " << entry.path();
}

TEST(FileMenuWrite, EscAtTheNameCancelsAndKeepsTheName) {
  // The second prompt starts with the A from the first write, so typing B makes AB; Esc drops the
  // edit and the last Esc leaves the menu.
  FileMenuScene m("text 1\ntext A\nkey Enter\nkey Enter\ntext 1\ntext B\nkey Esc\nkey Esc\n");
  EXPECT_EQ(m.Run(), 27);
  ASSERT_EQ(m.writes.size(), 1u);
  EXPECT_EQ(m.menu.FileName(), "A");
  EXPECT_FALSE(fs::exists("AB.SFK"));
}

TEST(FileMenuWrite, ControlCodesDoNotReachTheNameOrTheTitle) {
  // A line feed or Ctrl-Z in a title would end the title line of the saved file early.
  FileMenuScene m("text 1\ntext A\nkey Ctrl+Z\ntext B\nkey Enter\nkey Ctrl+J\ntext !\nkey Enter\nkey Esc\n");
  // Ctrl+Z falls between A and B, Ctrl+J before the "!". The title prompt starts with the current
  // title, so the mark is added to its end.
  EXPECT_EQ(m.Run(), 27);
  ASSERT_EQ(m.writes.size(), 1u);
  EXPECT_EQ(m.writes[0].file, "AB.SFK");
  EXPECT_EQ(m.writes[0].title, "OLD TITLE!");
  EXPECT_EQ(m.title, "OLD TITLE") << "the title answered is written, not kept";
}

TEST(FileMenuWrite, AFailedWriteShowsWhyAndTheMenuGoesOn) {
  // One more Enter follows the refused write before Esc; returning 27 shows that the menu went on.
  FileMenuScene m("text 1\ntext X\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n");
  m.refuseWrite = true;
  EXPECT_EQ(m.Run(), 27);
  EXPECT_EQ(m.writes.size(), 1u);
  // The same keys without that last Enter, so the reason is still on the screen when the script
  // runs out.
  FileMenuScene shown("text 1\ntext X\nkey Enter\nkey Enter\n");
  shown.refuseWrite = true;
  EXPECT_FALSE(shown.Run());
  EXPECT_TRUE(shown.s.TextAreaShows({"DISK FULL"}));
}

TEST(FileMenuRead, TheChosenFileIsReadAndTheTitleTaken) {
  // The chooser lists A and B in order whatever their case, so Right reaches the file b.sfk.
  FileMenuScene m("text 2\nkey Right\nkey Enter\nkey Esc\n");
  Put("A.SFK", "MODEL first");
  Put("b.sfk", "MODEL second");
  EXPECT_EQ(m.Run(), 27);
  ASSERT_EQ(m.reads.size(), 1u);
  EXPECT_EQ(m.reads[0].filename(), "b.sfk") << "the chooser shows B, the disk holds b";
  EXPECT_EQ(m.title, "second");
  EXPECT_EQ(m.menu.FileName(), "B");
  // A lower bound, so additional redraws do not fail the test.
  EXPECT_GE(m.redraws, 2) << "after the chooser and after the read";
}

TEST(FileMenuRead, ACancelOrABadFileLeavesTheModel) {
  struct Case {
    const char* keys;
    std::size_t reads;
  };
  // With a single file, Right moves to an empty cell and Enter there chooses nothing, hence no
  // read. In the third case the file is read and refused, and the second Enter follows the
  // message.
  for (const Case c : {Case{"key Esc\n", 0}, Case{"key Right\nkey Enter\n", 0}, Case{"key Enter\nkey Enter\n", 1}}) {
    FileMenuScene m(std::string("text 2\n") + c.keys + "key Esc\n");
    Put("BAD.SFK", "\x01\x02 binary");
    EXPECT_EQ(m.Run(), 27) << c.keys;
    EXPECT_EQ(m.reads.size(), c.reads) << c.keys;
    EXPECT_EQ(m.title, "OLD TITLE") << c.keys;
  }
  FileMenuScene bad("text 2\nkey Enter\n");
  Put("BAD.SFK", "\x01\x02 binary");
  EXPECT_FALSE(bad.Run());
  EXPECT_TRUE(bad.s.TextAreaShows({"BAD.SFK: NOT A MODEL"}));
}

TEST(FileMenuOtherFile, ThePreviousModelIsWrittenAsItem1WritesIt) {
  // Y: the name, the question about the existing file, the title; then the chooser.
  FileMenuScene m("text 4\ntext Y\ntext OLD\nkey Enter\ntext Y\nkey Enter\nkey Enter\nkey Esc\n");
  Put("OLD.SFK", "precious");
  Put("NEW.SFK", "MODEL new one");
  EXPECT_EQ(m.Run(), 27);
  ASSERT_EQ(m.writes.size(), 1u);
  // Holds the old title, which shows that the write came before the read replaced the title.
  EXPECT_EQ(Contents("OLD.SFK"), "MODEL OLD TITLE");
  EXPECT_EQ(m.title, "new one");
}

TEST(FileMenuOtherFile, TheModelStaysWhenNothingElseIsRead) {
  struct Case {
    const char* keys;
    std::size_t writes;
  };
  // In the second case the final Esc must reach the menu itself. Had the chooser opened after the
  // N, that Esc would have closed the chooser and the script would have run out, giving nothing
  // instead of 27.
  for (const Case c : {
           Case{"text N\nkey Esc\n", 0},                            // nothing chosen
           Case{"text Y\ntext OLD\nkey Enter\ntext N\n", 0},        // kept the old file: no switch
           Case{"text N\nkey Right\nkey Enter\nkey Enter\n", 0},    // the other file is no model
       }) {
    FileMenuScene m(std::string("text 4\n") + c.keys + "key Esc\n");
    Put("OLD.SFK", "MODEL x");
    // Lacks the leading "MODEL " that the scene's read hook requires, so it is refused after being
    // chosen.
    Put("ZZZ.SFK", "garbage");
    EXPECT_EQ(m.Run(), 27) << c.keys;
    EXPECT_EQ(m.writes.size(), c.writes) << c.keys;
    EXPECT_EQ(m.title, "OLD TITLE") << c.keys;
  }
}

TEST(FileMenuExit, CtrlZThen0EndsAndCtrlZThen1WritesAndStays) {
  FileMenuScene end("text 0\n");
  // 26 is the code of Ctrl+Z; passed to Run, it leads straight to the question, with no menu item
  // chosen first.
  EXPECT_EQ(end.Run(26), kEndProgram);
  EXPECT_TRUE(end.writes.empty());

  FileMenuScene write("text 1\ntext M\nkey Enter\nkey Enter\nkey Esc\n");
  EXPECT_EQ(write.Run(26), 27) << "the menu is shown again after the write";
  ASSERT_EQ(write.writes.size(), 1u);
  EXPECT_EQ(write.writes[0].file, "M.SFK");

  // Item 3 leads to the same question: 7 is no answer and brings back the menu, where 3 and then 0
  // end the program.
  FileMenuScene item3("text 3\ntext 7\ntext 3\ntext 0\n");
  EXPECT_EQ(item3.Run(), kEndProgram) << "another key shows the menu again";
}

TEST(FileMenuHooks, ImportsGetTheOpenFileAndTheName) {
  struct Case {
    const char* keys;
    const char* file;
    // A pointer to the hook member, so that one loop can fill a different hook in each case.
    FileMenu::Import FileMenu::*hook;
  };
  // Item 7 asks once more, 0 for DXF and 1 for SGB. The DXF file is in small letters on disk to
  // show that imports find it too, while the name handed over is still PLAN.
  for (const Case c : {Case{"text 6\n", "PLAN.SGA", &FileMenu::sgaImport},
                       Case{"text 7\ntext 0\n", "plan.dxf", &FileMenu::dxfImport},
                       Case{"text 7\ntext 1\n", "PLAN.SGB", &FileMenu::sgbImport},
                       Case{"text 8\n", "PLAN.UGF", &FileMenu::ugfImport},
                       Case{"text 9\n", "PLAN.GEO", &FileMenu::geoImport}}) {
    FileMenuScene m(std::string(c.keys) + "key Enter\nkey Esc\n");
    Put(c.file, "drawing");
    std::string got, name;
    // The hook receives a stream already open, so reading its first line proves that the right
    // file was opened.
    m.menu.*c.hook = [&](std::istream& in, const std::string& n) {
      std::getline(in, got);
      name = n;
    };
    EXPECT_EQ(m.Run(), 27) << c.file;
    EXPECT_EQ(got, "drawing") << c.file;
    EXPECT_EQ(name, "PLAN") << c.file;
  }
}

TEST(FileMenuHooks, UnfilledHooksSaySoAndACancelOpensNothing) {
  struct Case {
    const char* name;
    std::function<void(FileMenu&)> call;
  };
  // The streams only satisfy the signatures; an unfilled hook is expected to report itself,
  // whatever they hold.
  std::istringstream in("drawing");
  std::ostringstream out;
  for (const Case& c : std::vector<Case>{
           {"SGA", [&](FileMenu& f) { f.sgaImport(in, "X"); }},
           {"SGB", [&](FileMenu& f) { f.sgbImport(in, "X"); }},
           {"DXF", [&](FileMenu& f) { f.dxfImport(in, "X"); }},
           {"UGF", [&](FileMenu& f) { f.ugfImport(in, "X"); }},
           {"GEO", [&](FileMenu& f) { f.geoImport(in, "X"); }},
           {"printer", [&](FileMenu& f) { f.printerOutput(); }},
           {"UGF output", [&](FileMenu& f) { EXPECT_FALSE(f.ugfOutput(out, "X")); }},
           {"GEO output", [&](FileMenu& f) { EXPECT_FALSE(f.geoOutput(out, "X")); }},
       }) {
    // The script is empty because the hooks are called directly and not through Run.
    FileMenuScene m("");
    // The model hooks of the scene are its own; the rest are as the menu starts.
    c.call(m.menu);
    // An unfilled output also returns false, the answer that keeps its file from being written.
    EXPECT_TRUE(m.s.TextAreaShows({"Реализовано в другой версии программы"_cp})) << c.name;
    // Measured on the scene's own clock: the message stays for at least half a second.
    EXPECT_GE(m.s.clock.elapsed_ms(), 500) << c.name;
  }

  // No ".DXF" file is opened when the choice is cancelled, nor an empty cell chosen.
  FileMenuScene cancel("text 7\ntext 0\nkey Esc\ntext 7\ntext 0\nkey Enter\nkey Esc\n");
  // An empty choice with the extension added would name exactly this file, so opening without a
  // check for the empty name would call the hook.
  Put(".DXF", "not a drawing");
  int calls = 0;
  cancel.menu.dxfImport = [&](std::istream&, const std::string&) { ++calls; };
  EXPECT_EQ(cancel.Run(), 27);
  EXPECT_EQ(calls, 0);
}

TEST(FileMenuOutput, TheFileIsWrittenWholeOrNotAtAll) {
  struct Case {
    const char* keys;
    bool hookWrites;
    const char* contents;  // of PLOT.UGF afterwards
  };
  for (const Case c : {Case{"text PLOT\nkey Enter\nkey Enter\n", true, "PEN 1"},
                       Case{"text PLOT\nkey Enter\ntext Y\nkey Enter\n", true, "PEN 1"},
                       Case{"text PLOT\nkey Enter\ntext N\n", true, "old plot"},
                       Case{"key Enter\n", true, "old plot"},
                       Case{"text PLOT\nkey Esc\n", true, "old plot"},
                       Case{"text PLOT\nkey Enter\ntext Y\n", false, "old plot"}}) {
    FileMenuScene m(std::string("text 5\ntext 2\n") + c.keys + "key Esc\nkey Esc\n");
    // The question comes only when the file exists, so a script that answers Y or N needs the old
    // plot in place; the other scripts start without it.
    const bool exists = std::string_view(c.keys).find("text Y") != std::string_view::npos ||
                        std::string_view(c.keys).find("text N") != std::string_view::npos;
    if (exists) Put("PLOT.UGF", "old plot");
    m.menu.ugfOutput = [&](std::ostream& out, const std::string& name) {
      EXPECT_EQ(name, "PLOT");
      // The text is put out even when the hook then returns false. The last case thus checks that
      // output already made does not reach PLOT.UGF, whose old contents must survive.
      out << "PEN 1";
      return c.hookWrites;
    };
    EXPECT_EQ(m.Run(), 27) << c.keys;
    // Where no file was there at the start, "old plot" stands for an untouched disk: not even an
    // empty PLOT.UGF may appear.
    if (!exists && std::string_view(c.contents) == "old plot")
      EXPECT_FALSE(fs::exists("PLOT.UGF")) << c.keys;
    else
      EXPECT_EQ(Contents("PLOT.UGF"), c.contents) << c.keys;
  }
  // Item 3 of the output choice writes GEO; the script stops at the question, so its wording can
  // be checked.
  FileMenuScene question("text 5\ntext 3\ntext PTS\nkey Enter\n");
  Put("PTS.GEO", "old points");
  EXPECT_FALSE(question.Run());
  EXPECT_TRUE(question.s.TextAreaShows({"Файл PTS.GEO уже есть."_cp, "Выводить в старый файл? (Y/N)"_cp}));
}

}  // namespace
}  // namespace exchange::testing
