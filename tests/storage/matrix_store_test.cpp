#include "storage/matrix_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/io_error.h"

namespace {

using storage::Float48;
using storage::MatrixStore;

// The heap budget that lets the block loop take exactly `blocks` blocks of a variant.
std::int64_t BudgetFor(int blocks, const storage::MatrixStoreVariant& v) {
  return static_cast<std::int64_t>(blocks) * 6 * v.blockEntries + storage::kHeapReserve + 1;
}

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a "/", which would make a folder inside a folder.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() /
           ("matrix_store_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

struct CapacityCase {
  bool plane;
  std::int64_t budget;
  int blocks;
  int capacity;
};

class NodeCapacity : public TempDir, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(NodeCapacity, FollowsTheBlocksTaken) {
  const auto& c = GetParam();
  MatrixStore store(c.plane ? storage::kPlaneFrameStore : storage::kSpaceFrameStore, c.budget, dir_);
  store.Allocate();
  EXPECT_EQ(store.Blocks(), c.blocks);
  EXPECT_EQ(store.NodeCapacity(), c.capacity);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NodeCapacity,
    ::testing::Values(
        CapacityCase{false, BudgetFor(9, storage::kSpaceFrameStore), 9, 16},     // sqrt is exactly 96
        CapacityCase{false, BudgetFor(100, storage::kSpaceFrameStore), 100, 53},
        CapacityCase{false, BudgetFor(500, storage::kSpaceFrameStore), 380, 83},  // stops at 380
        CapacityCase{false, storage::kDefaultHeapBudget, 380, 83},
        CapacityCase{false, 6144 + 6000, 0, 0},  // the reserve must stay free
        CapacityCase{true, BudgetFor(380, storage::kPlaneFrameStore), 380, 100},  // 441 div 3 capped
        CapacityCase{true, storage::kDefaultHeapBudget, 380, 100},
        CapacityCase{true, BudgetFor(9, storage::kPlaneFrameStore), 9, 22},  // sqrt(4608) = 67
        CapacityCase{true, 0, 0, 0}));

TEST_F(TempDir, SpaceFrameAddressingAtBlockBoundaries) {
  MatrixStore store(storage::kSpaceFrameStore, BudgetFor(2, storage::kSpaceFrameStore), dir_);
  store.Allocate();
  store.SetRowLength(32);  // entry (33, 32) has linear index 1056, entry (32, 32) 1024
  const std::pair<int, int> cells[] = {{1, 1}, {32, 31}, {32, 32}, {33, 1}, {63, 32}};
  for (std::size_t n = 0; n < std::size(cells); ++n)
    store.Set(static_cast<std::int16_t>(cells[n].first), static_cast<std::int16_t>(cells[n].second),
              Float48::FromLongDouble(n + 1.0L));
  for (std::size_t n = 0; n < std::size(cells); ++n)
    EXPECT_EQ(store.Get(static_cast<std::int16_t>(cells[n].first), static_cast<std::int16_t>(cells[n].second))
                  .ToLongDouble(),
              n + 1.0L);
  // Index 2048 is the first entry of a third block, never allocated.
  EXPECT_TRUE(store.Fits(63));
  EXPECT_FALSE(store.Fits(64));
  EXPECT_THROW(store.Set(65, 1, Float48::FromLongDouble(1)), base::IoError);
  EXPECT_THROW(store.Get(65, 1), base::IoError);
}

// The start-up set-up only counts the blocks: a run that never calculates makes no file.
TEST_F(TempDir, PlaneFrameMakesItsFileOnlyForACalculation) {
  MatrixStore store(storage::kPlaneFrameStore, BudgetFor(1, storage::kPlaneFrameStore), dir_);
  store.Allocate();
  EXPECT_EQ(store.NodeCapacity(), 7);  // sqrt(512) = 22
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  store.AllocateForCalculation();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "MAT.TMP"));
}

TEST_F(TempDir, PlaneFrameOverflowsIntoTheFile) {
  MatrixStore store(storage::kPlaneFrameStore, BudgetFor(1, storage::kPlaneFrameStore), dir_);
  store.AllocateForCalculation();
  ASSERT_EQ(store.InMemoryEntries(), 512);
  store.SetRowLength(16);
  // (32, 16) has index 512 = M: item 0 of the file; (32, 15) is the last in-memory entry.
  store.Set(32, 15, Float48::FromLongDouble(-2.5L));
  store.Set(32, 16, Float48::FromLongDouble(7.0L));
  store.Set(33, 2, Float48::FromLongDouble(9.0L));  // item 2
  EXPECT_EQ(store.Get(32, 15).ToLongDouble(), -2.5L);
  EXPECT_EQ(store.Get(32, 16).ToLongDouble(), 7.0L);
  EXPECT_EQ(store.Get(33, 2).ToLongDouble(), 9.0L);
  EXPECT_EQ(std::filesystem::file_size(store.OverflowPath()), 18u);  // the reads flushed it
  EXPECT_TRUE(store.Fits(1000));

  // A new set-up starts the file anew.
  store.AllocateForCalculation();
  EXPECT_EQ(std::filesystem::file_size(store.OverflowPath()), 0u);
}

// Row 31 of 16 entries ends at index 496, inside the 512 entries of one block; row 32 ends
// in the file, so a loop along it must go entry by entry.
TEST_F(TempDir, RowInMemoryOnlyWhereTheWholeRowIsInTheBlocks) {
  MatrixStore store(storage::kPlaneFrameStore, BudgetFor(1, storage::kPlaneFrameStore), dir_);
  store.AllocateForCalculation();
  store.SetRowLength(16);
  EXPECT_EQ(store.RowInMemory(32, 1), nullptr);
  EXPECT_EQ(store.RowInMemory(32, 15), nullptr);
  std::uint8_t* row = store.RowInMemory(31, 3);
  ASSERT_NE(row, nullptr);
  for (int j = 3; j <= 16; ++j)
    storage::StoreFloat48(row + 6 * (j - 3), Float48::FromLongDouble(j + 0.5L));
  for (int j = 3; j <= 16; ++j) EXPECT_EQ(store.Get(31, static_cast<std::int16_t>(j)).ToLongDouble(), j + 0.5L);
  EXPECT_EQ(store.Get(32, 1).ToLongDouble(), 0);  // the row after it untouched
}

TEST_F(TempDir, PlaneFrameWithoutBlocksKeepsEverythingInTheFile) {
  MatrixStore store(storage::kPlaneFrameStore, 0, dir_);
  store.AllocateForCalculation();
  store.SetRowLength(3);
  store.Set(1, 1, Float48::FromBytes({0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(store.Get(1, 1).ToLongDouble(), 1.0L);
  EXPECT_EQ(std::filesystem::file_size(store.OverflowPath()), 12u);  // items 0 (never used) and 1
}

TEST_F(TempDir, OverflowFileThatCannotBeCreated) {
  MatrixStore store(storage::kPlaneFrameStore, 0, dir_ / "missing" / "deeper");
  EXPECT_THROW(store.AllocateForCalculation(), base::IoError);
}

}  // namespace
