// Scratch files are each run's own: a name that a live run holds is left to it, a name left
// behind by a run that ended is taken over, and a folder that may not be written sends the
// file to the system's temporary folder.

#include "storage/scratch_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "storage/matrix_store.h"
#include "unwritable_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;

class ScratchFileTest : public ::testing::Test {
 protected:
  ScratchFileTest()
      : dir_(fs::temp_directory_path() / ("scratch_file_" + std::to_string(std::random_device{}()))) {
    fs::create_directories(dir_);
  }
  ~ScratchFileTest() override { fs::remove_all(dir_); }

  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const ScratchFile& f, const std::string& text) {
    std::fputs(text.c_str(), f.get());
    std::fflush(f.get());
  }

  fs::path dir_;
};

TEST_F(ScratchFileTest, ANameALiveRunHoldsIsLeftToIt) {
  ScratchFile held, mine;
  ASSERT_TRUE(held.Open(dir_, "MAT.TMP"));
  Put(held, "theirs");
  ASSERT_TRUE(mine.Open(dir_, "MAT.TMP"));
  EXPECT_NE(mine.Path(), held.Path());
  EXPECT_EQ(mine.Path().parent_path(), dir_);
  EXPECT_EQ(mine.Path().extension(), ".TMP");
  Put(mine, "mine");
  EXPECT_EQ(Bytes(held.Path()), "theirs");
  EXPECT_EQ(Bytes(mine.Path()), "mine");

  const fs::path taken = mine.Path();
  mine.Remove();
  EXPECT_FALSE(fs::exists(taken));
  EXPECT_EQ(Bytes(held.Path()), "theirs");
}

TEST_F(ScratchFileTest, ANameLeftBehindIsTakenOverEmpty) {
  std::ofstream(dir_ / "BUF.TMP") << "left by a run that ended";
  ScratchFile f;
  ASSERT_TRUE(f.Open(dir_, "BUF.TMP"));
  EXPECT_EQ(f.Path(), dir_ / "BUF.TMP");
  EXPECT_EQ(fs::file_size(f.Path()), 0u);
  f.Close();
  // Once closed the name is free again.
  ScratchFile again;
  ASSERT_TRUE(again.Open(dir_, "BUF.TMP"));
  EXPECT_EQ(again.Path(), dir_ / "BUF.TMP");
}

TEST_F(ScratchFileTest, AFolderThatMayNotBeWrittenSendsTheFileToTheTemporaryFolder) {
  const scratch_test::UnwritableFolder folder("scratch_unwritable");
  if (folder.path().empty()) GTEST_SKIP() << "no folder this user may not write";
  ScratchFile f;
  ASSERT_TRUE(f.Open(folder.path(), "TXT.TMP"));
  EXPECT_EQ(f.Path().parent_path(), fs::temp_directory_path());
  Put(f, "x");
  EXPECT_EQ(Bytes(f.Path()), "x");
  f.Remove();
}

TEST_F(ScratchFileTest, AFolderThatDoesNotExistIsAnError) {
  ScratchFile f;
  EXPECT_FALSE(f.Open(dir_ / "missing", "MAS.TMP"));
  EXPECT_EQ(errno, ENOENT);
}

// Two plane-frame stores in one folder, as two programs would be: each keeps its own entries.
TEST_F(ScratchFileTest, TwoMatrixStoresInOneFolderKeepTheirOwnOverflow) {
  MatrixStore first(kPlaneFrameStore, 0, dir_), second(kPlaneFrameStore, 0, dir_);
  first.AllocateForCalculation();
  second.AllocateForCalculation();
  EXPECT_NE(first.OverflowPath(), second.OverflowPath());
  first.SetRowLength(4);
  second.SetRowLength(4);
  for (std::int16_t j = 1; j <= 4; ++j) {
    first.Set(3, j, Float48::FromLongDouble(j));
    second.Set(3, j, Float48::FromLongDouble(-10 * j));
  }
  for (std::int16_t j = 1; j <= 4; ++j) {
    EXPECT_EQ(first.Get(3, j).ToLongDouble(), j);
    EXPECT_EQ(second.Get(3, j).ToLongDouble(), -10 * j);
  }
}

}  // namespace
}  // namespace storage
