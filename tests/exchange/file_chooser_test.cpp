/*
 * Feeds scripted keys to ChooseFile on a headless screen and checks the name it returns and the
 * directory it leaves current. A scene first makes its own folder and works in it, so a test
 * creates its files after the scene and before Choose, which reads the disk. One test swaps the
 * disk for a fixed list of entries to see what the chooser asks of its listing. The last test
 * covers DescriptionLine, the text taken from the start of a file.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "exchange/disk_names.h"
#include "exchange/file_chooser.h"
#include "file_menu_scene.h"

namespace exchange::testing {
namespace {

// The chooser alone: the name it returns and the directory it leaves current.
struct ChooserScene {
  explicit ChooserScene(std::string_view script) : s(script) {}
  // An empty optional means the script ran out while the chooser still waited; an empty string
  // means the chooser itself ended without a name.
  std::optional<std::string> Choose(std::string_view pattern = "*.SFK") {
    try {
      return ChooseFile(s.screen, listing, pattern);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }
  // Declared first, so the folder exists before the other members are built and goes after them.
  RunFolder folder{SceneFolderName("chooser_")};
  ui::testing::HeadlessScreen s;
  platform::FileSearch listing;
};

TEST(FileChooser, CursorKeysPickTheCellInNameOrder) {
  struct Case {
    const char* keys;
    const char* name;
  };
  // Two columns, names in order: A B / C D / E F / G.
  for (const Case c : {Case{"", "A"}, Case{"key Right\n", "B"}, Case{"key Right Right Left\n", "A"},
                       Case{"key Down Down Down Right\n", "H"}, Case{"key Down Down Down Down Down\n", "G"},
                       Case{"key Down Down Down Up Up Up Up\n", "A"}, Case{"key Down Right Down Down Down\n", "H"}}) {
    ChooserScene m(std::string(c.keys) + "key Enter\n");
    // Created out of order, so the expected cells depend on the chooser's sorting. Down three
    // times goes A, C, E, G and Right then gives H; further Downs stop in the last row.
    for (const char* n : {"G", "E", "C", "A", "B", "D", "F", "H"}) Put(std::string(n) + ".SFK", "title");
    EXPECT_EQ(m.Choose(), c.name) << c.keys;
  }
}

TEST(FileChooser, TabListsTheDirectoriesAndDotDotLeadsToTheParent) {
  // Start in SUB; Tab: "..", then Enter moves up and lists directories again; Tab back to
  // the files of the parent.
  ChooserScene m("key Tab\nkey Enter\nkey Tab\nkey Enter\n");
  // Put after the scene is built, because the relative names resolve against the scene's folder.
  fs::create_directory("SUB");
  Put("TOP.SFK", "top");
  Put("SUB/LOW.SFK", "low");
  fs::current_path("SUB");
  EXPECT_EQ(m.Choose(), "TOP");
  EXPECT_EQ(fs::current_path(), m.folder.path());

  // Right steps from ".." to the directory beside it; Enter opens it with directories still
  // listed, and the second Tab returns to files.
  ChooserScene down("key Tab\nkey Right\nkey Enter\nkey Tab\nkey Enter\n");
  fs::create_directory("sub");
  Put("sub/LOW.SFK", "low");
  EXPECT_EQ(down.Choose(), "LOW") << "a directory shown as SUB opens sub";
  EXPECT_EQ(fs::current_path(), down.folder.path() / "sub");
}

TEST(FileChooser, AnEmptyDirectoryOrEscGivesNoName) {
  ChooserScene empty("key Enter\n");
  EXPECT_EQ(empty.Choose(), "");
  ChooserScene cancelled("key Right\nkey Esc\n");
  Put("A.SFK", "a");
  EXPECT_EQ(cancelled.Choose(), "");
}

TEST(FileChooser, TheFirstHundredNamesAreListed) {
  // 120 files: the last cell reachable is the hundredth name.
  ChooserScene m([] {
    // A hundred names in two columns make 50 rows, so 49 Downs reach N098 and Right gives N099.
    // Seventy would also reach the end of 60 rows, so a list of all 120 would give N119 instead.
    std::string downs;
    for (int i = 0; i < 70; ++i) downs += "key Down\n";
    return downs;
  }() + "key Right\nkey Enter\n");
  for (int i = 0; i < 120; ++i) {
    char name[16];
    // The zero padding makes name order the same as numeric order.
    std::snprintf(name, sizeof name, "N%03d.SFK", i);
    Put(name, "x");
  }
  EXPECT_EQ(m.Choose(), "N099");
}

TEST(FileChooser, LongAndLowerCaseNamesAreChosenWhole) {
  ChooserScene m("key Enter\n");
  Put("a_long_model_name.sfk", "MODEL long");
  // The name comes back in capitals and without its extension; ExistingFile is what leads from it
  // to the real file.
  EXPECT_EQ(m.Choose(), "A_LONG_MODEL_NAME");
  const auto file = ExistingFile("A_LONG_MODEL_NAME.SFK");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->filename(), "a_long_model_name.sfk");
}

TEST(FileChooser, HiddenFilesDoNotEndTheList) {
  // ".SFK" has nothing before the extension and gets no cell: the cells are A and B, so Right
  // lands on B.
  ChooserScene m("key Right\nkey Enter\n");
  Put(".SFK", "hidden");
  Put("A.SFK", "a");
  Put("B.SFK", "b");
  EXPECT_EQ(m.Choose(), "B");
}

// Entries of its own, whatever the disk holds; it notes what it was asked for.
class GivenListing final : public platform::FileListing {
 public:
  explicit GivenListing(std::vector<platform::DirectoryEntry> entries) : entries_(std::move(entries)) {}
  // Rewinds on every call, so the same entries come back for files and for directories.
  platform::DirectoryEntry First(bool directories, std::string_view pattern) override {
    asked.push_back((directories ? "directories " : "files ") + std::string(pattern));
    next_ = 0;
    return Next();
  }
  platform::DirectoryEntry Next() override {
    // A default entry marks the end of the list, also when the list is empty from the start.
    return next_ < entries_.size() ? entries_[next_++] : platform::DirectoryEntry{};
  }
  std::vector<std::string> asked;

 private:
  std::vector<platform::DirectoryEntry> entries_;
  std::size_t next_ = 0;
};

TEST(FileChooser, ListsWhatTheListingHandedToItGives) {
  // Sorted, the entries are P and Q, so Right picks Q. The start and each Tab ask the listing
  // afresh, which makes three requests.
  ui::testing::HeadlessScreen s("key Tab\nkey Tab\nkey Right\nkey Enter\n");
  GivenListing listing({{"Q.SFK", platform::kOrdinaryFile}, {"P.SFK", platform::kOrdinaryFile}});
  EXPECT_EQ(ChooseFile(s.screen, listing, "*.SFK"), "Q") << "nothing of that name is on the disk";
  EXPECT_EQ(listing.asked, (std::vector<std::string>{"files *.SFK", "directories *.SFK", "files *.SFK"}));
}

TEST(FileChooser, TheDescriptionIsTheFirstLineBoundedAndTextOnly) {
  RunFolder folder("chooser_description");
  struct Case {
    std::string contents;
    std::string line;
  };
  // Lines are cut at 34 characters, and binary contents give an empty line. The ELF literal is
  // split because "\x7fE" would be read as one escape, and its length of 9 is given because the
  // zero bytes would otherwise end it.
  const std::vector<Case> cases = {
      {"Two-storey frame\r\n   1   2\r\n", "Two-storey frame"},
      {std::string(100, 'x') + "\r\n", std::string(34, 'x')},
      {"no line end", "no line end"},
      {"", ""},
      {std::string("\x7f" "ELF\x02\x01\x01\0\0", 9), ""},
      {std::string(1 << 20, '\0'), ""},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string name = "F" + std::to_string(i++) + ".SFK";
    Put(name, c.contents);
    EXPECT_EQ(DescriptionLine(name), c.line) << name;
  }
  EXPECT_EQ(DescriptionLine("MISSING.SFK"), "");
  // A directory may carry a matching name; it yields no description, like a missing file.
  fs::create_directory("DIR.SFK");
  EXPECT_EQ(DescriptionLine("DIR.SFK"), "");
}

}  // namespace
}  // namespace exchange::testing
