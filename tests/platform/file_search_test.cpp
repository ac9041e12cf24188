/*
 * Checks wildcard matching on plain names and then the First/Next search over a real folder. First
 * starts a search and Next continues it in the same FileSearch object, until an entry with
 * kNothingFound marks the end. Patterns and found names are in code page 866, so the tests convert
 * the UTF-8 folder path before searching.
 */
#include "platform/file_search.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/code_page.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct PatternCase {
  const char* name;
  const char* pattern;
  bool matches;
};

TEST(MatchesPatternTest, DosWildcards) {
  // Letter case is ignored, and "*.*" also takes a name without a point, such as README. "F?.*"
  // fails on FRAME.SFK because "?" stands for one character.
  const PatternCase cases[] = {
      {"FRAME.SFK", "*.SFK", true},   {"frame.sfk", "*.SFK", true},  {"FRAME.PLK", "*.SFK", false},
      {"README", "*.*", true},        {"A.B", "*.*", true},          {"FRAME.SFK", "FR?ME.*", true},
      {"FRAME.SFK", "F?.*", false},   {"X.SFK", "*", true},          {"X.SFKK", "*.SFK", false},
  };
  for (const PatternCase& c : cases)
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cases of this fixture run side by side under ctest: a folder each.
    root = fs::path(::testing::TempDir()) /
           ("file_search_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "SUB");
    for (const char* name : {"B.SFK", "A.SFK", "C.PLK", "a_very_long_file_name.sfk", "ДОМ.SFK"})
      std::ofstream(root / name) << "x";
  }
  void TearDown() override { fs::remove_all(root); }

  // Collects a whole search, leaving out the closing kNothingFound entry. The search object is
  // then at its end, which the first test relies on when it calls Next once more.
  std::vector<DirectoryEntry> All(bool directories, const std::string& pattern) {
    std::vector<DirectoryEntry> found;
    for (DirectoryEntry e = search.First(directories, pattern); e.attribute != kNothingFound;
         e = search.Next())
      found.push_back(e);
    return found;
  }

  fs::path root;
  FileSearch search;
};

TEST_F(FileSearchTest, FilesOfThePatternInNameOrderWhole) {
  const std::vector<DirectoryEntry> found = All(false, text::Utf8ToCp866(root.string()) + "/*.SFK");
  // Four of the five files match; C.PLK does not. Capitals sort before small letters, so B.SFK
  // precedes the long name.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].name, "A.SFK");
  EXPECT_EQ(found[1].name, "B.SFK");
  EXPECT_EQ(found[2].name, "a_very_long_file_name.sfk") << "a long name is found whole";
  EXPECT_EQ(found[3].name, "ДОМ.SFK"_cp) << "names come in code page 866";
  EXPECT_EQ(found[0].attribute, kOrdinaryFile);
  EXPECT_EQ(search.Next().attribute, kNothingFound) << "the end stays the end";
}

TEST_F(FileSearchTest, DirectoriesModeListsEverythingWithTheParent) {
  const std::vector<DirectoryEntry> found = All(true, text::Utf8ToCp866(root.string()) + "\\*.SFK");
  std::vector<std::string> directories;
  for (const DirectoryEntry& e : found)
    if (e.attribute == kDirectoryEntry) directories.push_back(e.name);
  EXPECT_EQ(directories, (std::vector<std::string>{"..", "SUB"}));
  // The seven are "..", SUB and the five files: in this mode C.PLK is listed although the pattern
  // asks for *.SFK.
  EXPECT_EQ(found.size(), 7u) << "the five files as well";
}

TEST_F(FileSearchTest, AMissingFolderFindsNothing) {
  EXPECT_EQ(search.First(false, "/no/such/folder/*.*").attribute, kNothingFound);
  EXPECT_EQ(search.Next().name, "");
}

}  // namespace
}  // namespace platform
