/*
 * Stores reals by index in heap pages first and in a scratch file after them. PutCell adds pages
 * while CanTakePage allows and otherwise opens the file; the other writers go through it.
 * lastCellInMemory_ is the border both sides share: reads up to it come from the pages, later ones
 * from the file at an item number counted from it. The stack transfers check range and stack
 * before the first value moves.
 */
#include "storage/paged_array.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/io_error.h"
#include "base/message_host.h"

namespace storage {
namespace {

// 21604 / 4 = 5401 slots; InPage reaches only 0 to 5399, so the last one stays spare.
constexpr std::size_t kPageSlots = kPageBytes / sizeof(float);

// Throws unless ia .. ia + n - 1 are valid indices.
void CheckRange(const char* place, std::int32_t ia, std::int32_t n) {
  // Subtracting from the maximum avoids overflow in ia + n - 1: for n = 3 the highest start let
  // through is 2147483645.
  if (ia < 0 || (n > 0 && ia > std::numeric_limits<std::int32_t>::max() - (n - 1)))
    throw base::IoError(place, 0,
                        std::string(place) + ": индекс " + std::to_string(ia) + " вне массива");
}

}  // namespace

PagedArray::PagedArray(stack::ValueStack& values, StoreHost& host, std::int64_t heapBudget,
                       const std::filesystem::path& dir)
    : values_(values), host_(host), heapBudget_(heapBudget), file_(dir, "MAS.TMP", sizeof(float)) {
  pages_.push_back(std::make_unique<float[]>(kPageSlots));
}

bool PagedArray::CanTakePage() const {
  // File items are numbered from LastCellInMemory, which must not move once the file holds any.
  const std::int64_t free = heapBudget_ - kPageBytes * static_cast<std::int64_t>(pages_.size());
  // A budget of 4000000 allows 184 pages: with 183 taken 46468 bytes are free, with 184 only
  // 24864.
  return free > kPageReserve && ExtraPages() < kMaxExtraPages && !file_.IsOpen();
}

void PagedArray::PutCell(std::int32_t ia, float value) {
  CheckRange("MAS_PUT", ia, 1);
  ++writes_;
  // Pages fill their slots in order even when a caller skips ahead.
  while (ia > lastCellInMemory_ && CanTakePage()) {
    // From a border of 5399, cell 12000 takes two pages, moving the border to 10799 and then
    // 16199.
    pages_.push_back(std::make_unique<float[]>(kPageSlots));
    lastCellInMemory_ += kPageValues;
  }
  if (ia <= lastCellInMemory_) {
    InPage(ia) = value;
    return;
  }
  if (!file_.IsOpen())
    CreateWithNotice(file_, host_,
                     text::Cp866View(std::string("MAS_PUT-Открытие файла"_cp) + text::FormatInt(lastCellInMemory_, 8)));
  // The first cell beyond the pages is item 1; item 0 is never used.
  file_.Write(ia - lastCellInMemory_, 1, &value);
}

float PagedArray::GetBeyondPages(std::int32_t ia) {
  CheckRange("MAS_GET", ia, 1);
  if (!file_.IsOpen()) {
    base::Alert(host_, text::Cp866View(std::string("MAS_GET-Файл не открыт-IA,NMAS"_cp) + text::FormatInt(ia, 8) +
                                       text::FormatInt(lastCellInMemory_, 8)));
    return 0;
  }
  float value = 0;
  // When the file ends before this cell, Read leaves value at 0.
  file_.Read(ia - lastCellInMemory_, 1, &value);
  return value;
}

void PagedArray::GetCellsAcrossPages(std::int32_t ia, std::int32_t n, float* to) {
  if (n <= 0) return;
  CheckRange("MAS_GET", ia, n);
  while (n > 0 && ia <= lastCellInMemory_) {
    // Five cells from 5398 on are copied as 2 from page 0 and 3 from page 1, if that page is in
    // memory.
    const std::int32_t count = std::min(n, kPageValues - ia % kPageValues);
    std::copy_n(&InPage(ia), count, to);
    ia += count;
    to += count;
    n -= count;
  }
  if (n == 0) return;
  // Where the file does not hold them all, each cell is read and reported on its own.
  if (file_.IsOpen() && file_.Read(ia - lastCellInMemory_, static_cast<std::size_t>(n), to)) return;
  for (std::int32_t i = 0; i < n; ++i) to[i] = GetBeyondPages(ia + i);
}

void PagedArray::PutTriple(std::int32_t ia, float a, float b, float c) {
  // Checked for all three cells first, so a bad range stores none of them.
  CheckRange("MAS_PUT", ia, 3);
  PutCell(ia, a);
  PutCell(ia + 1, b);
  PutCell(ia + 2, c);
}

stack::Triple PagedArray::GetTriple(std::int32_t ia) {
  float xyz[3];
  GetCells(ia, 3, xyz);
  return {xyz[0], xyz[1], xyz[2]};
}

void PagedArray::CellsToStack(std::int32_t ia, std::int16_t n) {
  CheckRange("MAS_GET", ia, n);
  values_.RequireRoom(n);
  for (std::int32_t i = 0; i < n; ++i) values_.PushReal(GetCell(ia + i));
}

void PagedArray::StackToCells(std::int32_t ia, std::int16_t n) {
  CheckRange("MAS_PUT", ia, n);
  values_.RequireDepth(n);
  // The top of the stack belongs to the last cell: three values for cell 10 are popped into 12,
  // 11, 10.
  for (std::int32_t i = n - 1; i >= 0; --i) PutCell(ia + i, values_.PopReal());
}

}  // namespace storage
