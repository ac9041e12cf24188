/*
 * Checks how path text with drives and backslashes becomes a local path, and how a name is found
 * on disk when its letter case differs. The first two tests work on text alone. The fixture builds
 * a real tree for each test and deletes it afterwards; the tree holds A.SFK beside a.sfk, so it
 * needs a file system that tells case apart.
 */
#include "platform/file_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(PathFromForeignText, DrivesAndBackslashesAreTakenFromTheStartDirectory) {
  struct Case {
    const char* text;
    const char* path;
  };
  // The drive and a leading backslash are dropped, which makes "\MODELS\SUB\" the relative
  // "MODELS/SUB"; when nothing is left the result is ".". A leading "/" stays, so "/srv/models/"
  // remains absolute.
  for (const Case c : {Case{"C:\\MODELS\\", "MODELS"}, Case{"C:\\MODELS", "MODELS"}, Case{"c:MODELS\\SUB", "MODELS/SUB"},
                       Case{"\\MODELS\\SUB\\", "MODELS/SUB"}, Case{"MODELS\\", "MODELS"}, Case{"C:\\", "."},
                       Case{"D:", "."}, Case{"/srv/models/", "/srv/models"}, Case{"models/", "models"},
                       Case{"work", "work"}, Case{"/", "/"}})
    EXPECT_EQ(PathFromForeignText(c.text), fs::path(c.path)) << c.text;
}

TEST(SameNameIgnoringCase, LatinAndCyrillicLettersFold) {
  EXPECT_TRUE(SameNameIgnoringCase("frame.sfk", "FRAME.SFK"));
  EXPECT_TRUE(SameNameIgnoringCase("рама.sfk", "РАМА.SFK"));
  EXPECT_TRUE(SameNameIgnoringCase("ёлка", "ЁЛКА"));
  EXPECT_FALSE(SameNameIgnoringCase("frame.sfk", "frame.plk"));
  EXPECT_FALSE(SameNameIgnoringCase("frame", "frame "));
}

class FindIgnoringCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) /
            ("lookup_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "Models" / "sub");
    for (const char* name : {"Models/sub/frame.sfk", "Models/A.SFK", "Models/a.sfk", "Models/b.Sfk"})
      std::ofstream(root_ / name) << name;
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(FindIgnoringCaseTest, AnExactNameWinsThenAnyCase) {
  EXPECT_EQ(FindIgnoringCase(root_ / "Models/a.sfk"), root_ / "Models/a.sfk");
  EXPECT_EQ(FindIgnoringCase(root_ / "Models/A.SFK"), root_ / "Models/A.SFK");
  // With no exact match the result carries the spelling on disk, not the one asked for.
  EXPECT_EQ(FindIgnoringCase(root_ / "MODELS/B.SFK"), root_ / "Models/b.Sfk");
  EXPECT_EQ(FindIgnoringCase(root_ / "models/SUB/Frame.SFK"), root_ / "Models/sub/frame.sfk");
  EXPECT_EQ(FindIgnoringCase(root_ / "MODELS/SUB"), root_ / "Models/sub");
  EXPECT_FALSE(FindIgnoringCase(root_ / "Models/c.sfk"));
  EXPECT_FALSE(FindIgnoringCase(root_ / "Other/a.sfk"));
  EXPECT_FALSE(FindIgnoringCase(""));
}

TEST_F(FindIgnoringCaseTest, RelativeNamesLookInTheCurrentDirectory) {
  // The current directory belongs to the whole process, so it is put back before TearDown deletes
  // the tree.
  const fs::path prior = fs::current_path();
  fs::current_path(root_ / "Models");
  EXPECT_EQ(FindIgnoringCase("B.SFK"), fs::path("b.Sfk"));
  EXPECT_EQ(FindIgnoringCase("SUB/FRAME.SFK"), fs::path("sub/frame.sfk"));
  fs::current_path(prior);
}

}  // namespace
}  // namespace platform
