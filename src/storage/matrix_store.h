#pragma once
// The dense global matrix of a calculation, row-major with n entries per row, held as Float48
// entries in fixed-size heap blocks; the plane-frame variant sends every entry beyond its
// blocks to the overflow file "MAT.TMP".

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "storage/float48.h"
#include "storage/scratch_file.h"


namespace storage {

struct MatrixStoreVariant {
  std::int32_t blockEntries;   // 1024 (space frame) or 512 (plane frame)
  bool overflowFile;           // entries beyond the blocks go to "MAT.TMP"
  std::int16_t dofPerNode;     // 6 or 3: the node capacity is sqrt(entries) div this
  std::int16_t maxNodeCapacity;  // 83 or 100
};

// The frame variants check at compile time that these agree with their degrees of freedom and
// node tables.
inline constexpr MatrixStoreVariant kSpaceFrameStore{
    .blockEntries = 1024, .overflowFile = false, .dofPerNode = 6, .maxNodeCapacity = 83};
inline constexpr MatrixStoreVariant kPlaneFrameStore{
    .blockEntries = 512, .overflowFile = true, .dofPerNode = 3, .maxNodeCapacity = 100};

inline constexpr int kMaxBlocks = 380;
inline constexpr std::int64_t kHeapReserve = 6000;
// The free-memory figure stands for a configured heap budget; this default lets the space frame
// take all 380 blocks (capacity 83) and the plane frame reach 100 nodes.
inline constexpr std::int64_t kDefaultHeapBudget = 4'000'000;

class MatrixStore {
 public:
  // heapBudget: the free-memory figure the block loop starts from. overflowDir: where
  // "MAT.TMP" is created (the current directory in the programs); the file is the run's own
  // (see ScratchFile).
  MatrixStore(const MatrixStoreVariant& variant, std::int64_t heapBudget,
              std::filesystem::path overflowDir = ".");
  ~MatrixStore();
  MatrixStore(const MatrixStore&) = delete;
  MatrixStore& operator=(const MatrixStore&) = delete;

  // Takes the blocks (giving back earlier ones first) and computes NodeCapacity; nothing is
  // made on disk, so a run that never calculates leaves no "MAT.TMP" behind.
  void Allocate();
  // The set-up of a calculation: Allocate, and with an overflow file "MAT.TMP" created anew.
  // Throws base::IoError when it cannot be created.
  void AllocateForCalculation();

  void SetRowLength(std::int16_t n) { n_ = n; }
  std::int16_t RowLength() const { return n_; }

  // Entry (i, j), i >= 1, j in 1..n. An overflow-file failure throws base::IoError. Callers
  // must keep the linear index within Fits(); the store never touches an unallocated block.
  Float48 Get(std::int16_t i, std::int16_t j) {
    const std::int32_t k = LinearIndex(i, j);
    if (k >= inMemory_) return ReadOverflow(k - inMemory_);
    return LoadFloat48(entries_.get() + 6 * static_cast<std::ptrdiff_t>(k));
  }
  void Set(std::int16_t i, std::int16_t j, const Float48& v) {
    const std::int32_t k = LinearIndex(i, j);
    if (k >= inMemory_) return WriteOverflow(k - inMemory_, v);
    StoreFloat48(entries_.get() + 6 * static_cast<std::ptrdiff_t>(k), v);
  }
  // Entries (i, j) .. (i, n) as six bytes each, end to end, for loops that go along a row; null
  // where the row reaches beyond the blocks.
  std::uint8_t* RowInMemory(std::int16_t i, std::int16_t j) {
    if (LinearIndex(i, n_) >= inMemory_) return nullptr;
    return entries_.get() + 6 * static_cast<std::ptrdiff_t>(LinearIndex(i, j));
  }

  // Whether rows 1..rows of the current row length can be held: always true with an overflow
  // file, else the highest linear index must lie inside the blocks.
  bool Fits(std::int32_t rows) const;

  std::int16_t NodeCapacity() const { return nodeCapacity_; }
  int Blocks() const { return blocks_; }
  std::int32_t InMemoryEntries() const { return inMemory_; }  // blocks x block size
  // Where "MAT.TMP" is, once created; before, where it would be made.
  const std::filesystem::path& OverflowPath() const { return overflow_.IsOpen() ? overflow_.Path() : overflowPath_; }

 private:
  std::int32_t LinearIndex(std::int16_t i, std::int16_t j) const {
    return static_cast<std::int32_t>(n_) * (i - 1) + j;
  }
  // Without an overflow file an index beyond the blocks is a caller's fault: it throws
  // instead of touching memory that was never allocated.
  Float48 ReadOverflow(std::int32_t item);
  void WriteOverflow(std::int32_t item, const Float48& v);
  void ReleaseBlocks();
  void ReleaseOverflow();

  MatrixStoreVariant variant_;
  std::int64_t heapBudget_;
  std::filesystem::path overflowPath_;
  // The blocks taken lie end to end in one allocation, so that entry k is at 6 k: the block
  // count still decides the capacity, and an entry is reached without a block table.
  std::unique_ptr<std::uint8_t[]> entries_;
  int blocks_ = 0;
  std::int32_t inMemory_ = 0;
  std::int16_t n_ = 0;
  std::int16_t nodeCapacity_ = 0;
  ScratchFile overflow_;
};

}  // namespace storage
