#pragma once
// One large array of 4-byte reals addressed by a 32-bit index: memory pages of 5400 values
// while the heap budget allows, then the scratch file "MAS.TMP". The drawing objects keep their
// numbers here; integers are stored as reals and read back rounded.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "stack/value_stack.h"
#include "storage/item_file.h"
#include "storage/store_host.h"

namespace storage {

inline constexpr std::int32_t kPageValues = 5400;
inline constexpr std::int64_t kPageBytes = 21604;  // 5400 values and a spare one
inline constexpr int kMaxExtraPages = 200;
inline constexpr std::int64_t kPageReserve = 25600;  // a page is taken only while more is free

// A cell read as an integer: rounded half away from zero; values beyond the type become its
// nearest end, NaN becomes 0.
template <typename Int>
Int RoundedCell(float value) {
  if (std::isnan(value)) return 0;
  const double d = value;
  if (d <= std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
  if (d >= std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
  // Every float plus or minus one half is exact in a double, so truncating it rounds.
  return static_cast<Int>(d + std::copysign(0.5, d));
}

class PagedArray {
 public:
  // Construction takes page 0, all zero. heapBudget: the free-memory figure the pages are
  // counted against (the matrix store's setting); dir: where "MAS.TMP" is created.
  // Destruction frees the pages and deletes "MAS.TMP".
  PagedArray(stack::ValueStack& values, StoreHost& host, std::int64_t heapBudget,
             const std::filesystem::path& dir);

  // ia >= 0. A negative index, or a range running past the largest index, throws
  // base::IoError, as does a failing "MAS.TMP".
  void PutCell(std::int32_t ia, float value);
  // An index beyond the pages before "MAS.TMP" exists is reported, waits for a key and reads
  // 0; an index never written reads 0.
  float GetCell(std::int32_t ia) {
    // Every redraw reads its records through here: the page in memory stays inline.
    if (ia >= 0 && ia <= lastCellInMemory_) [[likely]]
      return InPage(ia);
    return GetBeyondPages(ia);
  }
  std::int16_t GetInt16Cell(std::int32_t ia) { return RoundedCell<std::int16_t>(GetCell(ia)); }
  std::int32_t GetInt32Cell(std::int32_t ia) { return RoundedCell<std::int32_t>(GetCell(ia)); }
  // Cells ia .. ia + n - 1 into `to`, as n calls of GetCell give them, with one copy for each
  // page in memory and one read of "MAS.TMP" for the rest. A range running past the largest
  // index throws base::IoError before anything is read.
  void GetCells(std::int32_t ia, std::int32_t n, float* to) {
    // A record's header or reals inside one page in memory: copied inline.
    if (ia >= 0 && ia <= lastCellInMemory_ && n > 0 && n <= kPageValues - ia % kPageValues) [[likely]] {
      const float* from = &InPage(ia);
      for (std::int32_t i = 0; i < n; ++i) to[i] = from[i];
      return;
    }
    GetCellsAcrossPages(ia, n, to);
  }
  void PutTriple(std::int32_t ia, float a, float b, float c);
  stack::Triple GetTriple(std::int32_t ia);

  // Pushes ia .. ia + n - 1 in that order / pops n values into ia + n - 1 down to ia, so the
  // two restore the same order. Throws stack::StackError, before moving anything, when the
  // stack has no room or too few values.
  void CellsToStack(std::int32_t ia, std::int16_t n);
  void StackToCells(std::int32_t ia, std::int16_t n);

  // What "MAS.TMP" holds in its cache, to the disk.
  void Flush() { file_.Flush(); }

  std::int32_t LastCellInMemory() const { return lastCellInMemory_; }  // the highest index held in memory
  // Grows with every cell written: what was decoded from the cells at one count still holds.
  std::uint64_t WriteCount() const { return writes_; }
  int ExtraPages() const { return static_cast<int>(pages_.size()) - 1; }
  bool FileOpen() const { return file_.IsOpen(); }
  const std::filesystem::path& FilePath() const { return file_.Path(); }

 private:
  bool CanTakePage() const;
  float GetBeyondPages(std::int32_t ia);
  void GetCellsAcrossPages(std::int32_t ia, std::int32_t n, float* to);
  float& InPage(std::int32_t ia) {
    return pages_[static_cast<std::size_t>(ia / kPageValues)][static_cast<std::size_t>(ia % kPageValues)];
  }

  stack::ValueStack& values_;
  StoreHost& host_;
  std::int64_t heapBudget_;
  std::vector<std::unique_ptr<float[]>> pages_;
  std::int32_t lastCellInMemory_ = kPageValues - 1;
  std::uint64_t writes_ = 0;
  ItemFile file_;
};

}  // namespace storage
