/*
 * Exercises an array of float cells that live in heap pages of 5400 values and, once the budget or
 * the page limit stops further growth, in the scratch file MAS.TMP. Writes make the pages or open
 * the file, while reads take no page. Each test picks a heap budget to steer the array into one of
 * these branches, then looks at the page counters, the cells, the file on disk and the notices
 * recorded by the host. The last tests move runs of cells to and from the value stack shared with
 * the array.
 */
#include "storage/paged_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/io_error.h"
#include "paged_fixture.h"
#include "storage/matrix_store.h"

namespace {

using paged_test::ItemOnDisk;
using storage::kPageBytes;
using storage::kPageReserve;
using storage::kPageValues;
using storage::PagedArray;

// Enough heap for the few pages these tests take, so cells past page 0 land in new pages and the
// file stays closed.
constexpr std::int64_t kPlenty = storage::kDefaultHeapBudget;

class PagedArrayTest : public paged_test::ScratchDir {
 protected:
  // The array is built on this stack, so a test can prepare a transfer by pushing here and see
  // afterwards what was moved.
  stack::ValueStack values;
};

TEST_F(PagedArrayTest, StartsWithPageZeroAllZero) {
  PagedArray paged(values, host, kPlenty, dir);
  EXPECT_EQ(paged.LastCellInMemory(), 5399);
  EXPECT_EQ(paged.ExtraPages(), 0);
  for (std::int32_t ia : {0, 1, 2700, 5399}) EXPECT_EQ(paged.GetCell(ia), 0.0f) << ia;
}

TEST_F(PagedArrayTest, Index5400TakesPageOneWhenMemoryIsPlentiful) {
  PagedArray paged(values, host, kPlenty, dir);
  paged.PutCell(5399, 1.5f);
  // Page 0 covers indices 0 to 5399, so this is the first one outside it. Page 1 then ends at 2 *
  // 5400 - 1 = 10799.
  paged.PutCell(5400, 2.5f);
  EXPECT_EQ(paged.ExtraPages(), 1);
  EXPECT_EQ(paged.LastCellInMemory(), 10799);
  EXPECT_FALSE(paged.FileOpen());
  EXPECT_EQ(paged.GetCell(5399), 1.5f);
  EXPECT_EQ(paged.GetCell(5400), 2.5f);
  EXPECT_TRUE(host.events.empty());
}

struct BudgetCase {
  std::int64_t freeAfterPageZero;
  bool takesPage;
};

class HeapBudget : public PagedArrayTest, public ::testing::WithParamInterface<BudgetCase> {};

// Page 0 is counted against the budget; a further page needs more than 25600 bytes free.
TEST_P(HeapBudget, DecidesBetweenPageOneAndTheFile) {
  // Page 0 uses up kPageBytes, which leaves exactly freeAfterPageZero for the decision. The row
  // with kPageReserve itself expects the file, so the comparison must be strict.
  PagedArray paged(values, host, kPageBytes + GetParam().freeAfterPageZero, dir);
  paged.PutCell(5400, 7.0f);
  EXPECT_EQ(paged.GetCell(5400), 7.0f);
  if (GetParam().takesPage) {
    EXPECT_EQ(paged.LastCellInMemory(), 10799);
    EXPECT_FALSE(paged.FileOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "MAS.TMP"));
    EXPECT_TRUE(host.events.empty());
  } else {
    EXPECT_EQ(paged.LastCellInMemory(), 5399);
    ASSERT_TRUE(paged.FileOpen());
    EXPECT_EQ(paged.FilePath(), dir / "MAS.TMP");
    // An item's number in the file is its index less LastCellInMemory: 5400 - 5399 = 1. No Flush
    // precedes this check, so the first write must already be on disk.
    EXPECT_EQ(ItemOnDisk<float>(paged.FilePath(), 1), 7.0f);
    EXPECT_EQ(host.events, (std::vector<std::string>{"show 0 MAS_PUT-Открытие файла    5399", "pause 500"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Boundary, HeapBudget,
                         ::testing::Values(BudgetCase{kPageReserve + 1, true},
                                           BudgetCase{kPageReserve, false}, BudgetCase{0, false}));

TEST_F(PagedArrayTest, TheFileOpensOnceAndHoldsEveryIndexBeyondTheLastPage) {
  // The budget is spent on page 0 alone, so the first write past it opens the file.
  PagedArray paged(values, host, kPageBytes, dir);
  for (std::int32_t ia = 5400; ia < 5410; ++ia) paged.PutCell(ia, static_cast<float>(ia));
  EXPECT_EQ(host.events.size(), 2u);  // one notice and its pause
  for (std::int32_t ia = 5400; ia < 5410; ++ia) EXPECT_EQ(paged.GetCell(ia), static_cast<float>(ia));
  paged.Flush();
  // Index 5409 is item 5409 - 5399 = 10.
  EXPECT_EQ(ItemOnDisk<float>(paged.FilePath(), 10), 5409.0f);
  EXPECT_EQ(paged.GetCell(9000), 0.0f);  // never written: beyond the end of the file
  EXPECT_EQ(host.events.size(), 2u);
}

TEST_F(PagedArrayTest, StopsTakingPagesAfterTwoHundred) {
  // Far more heap than 201 pages need, so only the page limit can end the growth.
  PagedArray paged(values, host, std::numeric_limits<std::int64_t>::max() / 2, dir);
  const std::int32_t firstInFile = 201 * kPageValues;
  // A single write to the last index in memory, 201 * 5400 - 1 = 1085399, has to take all 200
  // extra pages at once.
  paged.PutCell(firstInFile - 1, 1.0f);
  EXPECT_EQ(paged.ExtraPages(), 200);
  EXPECT_EQ(paged.LastCellInMemory(), firstInFile - 1);
  EXPECT_FALSE(paged.FileOpen());
  paged.PutCell(firstInFile, 2.0f);
  ASSERT_TRUE(paged.FileOpen());
  EXPECT_EQ(ItemOnDisk<float>(paged.FilePath(), 1), 2.0f);
  EXPECT_EQ(paged.GetCell(firstInFile - 1), 1.0f);
}

// A write several pages ahead fills the page slots in order, so every index up to
// LastCellInMemory has its page.
TEST_F(PagedArrayTest, AWriteSeveralPagesAheadLeavesNoHoleInThePageTable) {
  PagedArray paged(values, host, kPlenty, dir);
  // Index 3 * 5400 + 7 = 16207 lies in page 3, so pages 1 and 2 must be taken on the way.
  paged.PutCell(3 * kPageValues + 7, 4.0f);
  EXPECT_EQ(paged.ExtraPages(), 3);
  // The first and last index of page 1, then of page 2: the pages that were skipped over by the
  // write.
  for (std::int32_t ia : {5400, 10799, 10800, 16199}) {
    EXPECT_EQ(paged.GetCell(ia), 0.0f) << ia;
    paged.PutCell(ia, 1.0f);
  }
  EXPECT_EQ(paged.GetCell(3 * kPageValues + 7), 4.0f);
  EXPECT_FALSE(paged.FileOpen());
}

TEST_F(PagedArrayTest, ReadingBeyondThePagesBeforeTheFileExistsReportsAndGivesZero) {
  PagedArray paged(values, host, kPlenty, dir);
  // Plentiful heap does not help a read: it takes no page, returns 0 and reports the index
  // together with the last cell in memory.
  EXPECT_EQ(paged.GetCell(5400), 0.0f);
  EXPECT_EQ(host.events,
            (std::vector<std::string>{"show 0 MAS_GET-Файл не открыт-IA,NMAS    5400    5399", "key"}));
}

TEST_F(PagedArrayTest, IndicesOutsideTheArrayThrow) {
  PagedArray paged(values, host, kPlenty, dir);
  const std::int32_t last = std::numeric_limits<std::int32_t>::max();
  EXPECT_THROW(paged.PutCell(-1, 0), base::IoError);
  EXPECT_THROW(paged.GetCell(-1), base::IoError);
  // The third cell would have index last + 1, which does not fit in 32 bits, so the range must be
  // checked without overflowing.
  EXPECT_THROW(paged.PutTriple(last - 1, 0, 0, 0), base::IoError);
  EXPECT_THROW(paged.GetTriple(last - 1), base::IoError);
  // The stack is empty here, yet IoError is expected and not StackError: the index range is
  // checked before the depth.
  EXPECT_THROW(paged.StackToCells(last, 2), base::IoError);
  // The rejected writes must fail before any page is taken for them.
  EXPECT_EQ(paged.ExtraPages(), 0);
}

struct RoundingCase {
  float stored;
  std::int16_t asInt;
  std::int32_t asLong;
};

class Rounding : public PagedArrayTest, public ::testing::WithParamInterface<RoundingCase> {};

// Halves round away from zero, results outside the integer type clamp to its nearest limit, and
// NaN reads as 0.
TEST_P(Rounding, IntegersAreReadBackRoundedToNearest) {
  PagedArray paged(values, host, kPlenty, dir);
  paged.PutCell(1, GetParam().stored);
  EXPECT_EQ(paged.GetInt16Cell(1), GetParam().asInt);
  EXPECT_EQ(paged.GetInt32Cell(1), GetParam().asLong);
}

// 0.49999997 is the largest float below one half; adding 0.5 to it in float arithmetic gives 1, so
// rounding that way would fail this row. -32768.5 rounds to -32769, which fits 32 bits but clamps
// to -32768 in 16.
INSTANTIATE_TEST_SUITE_P(
    Values, Rounding,
    ::testing::Values(RoundingCase{7.0f, 7, 7}, RoundingCase{6.9999f, 7, 7}, RoundingCase{2.5f, 3, 3},
                      RoundingCase{-2.5f, -3, -3}, RoundingCase{-0.4f, 0, 0},
                      RoundingCase{40000.4f, 32767, 40000}, RoundingCase{0.49999997f, 0, 0},
                      RoundingCase{-0.49999997f, 0, 0}, RoundingCase{32766.5f, 32767, 32767},
                      RoundingCase{-32768.5f, -32768, -32769}, RoundingCase{8388607.5f, 32767, 8388608},
                      RoundingCase{2147483520.0f, 32767, 2147483520},
                      RoundingCase{-1e10f, -32768, std::numeric_limits<std::int32_t>::min()},
                      RoundingCase{1e10f, 32767, std::numeric_limits<std::int32_t>::max()},
                      RoundingCase{std::nanf(""), 0, 0}));

TEST_F(PagedArrayTest, PutTripleAndGetTripleUseThreeConsecutiveIndices) {
  PagedArray paged(values, host, kPlenty, dir);
  paged.PutTriple(5399, 1, 2, 3);  // across the page boundary
  EXPECT_EQ(paged.GetCell(5399), 1.0f);
  EXPECT_EQ(paged.GetCell(5400), 2.0f);
  EXPECT_EQ(paged.GetCell(5401), 3.0f);
  EXPECT_EQ(paged.GetTriple(5399), (stack::Triple{1, 2, 3}));
}

TEST_F(PagedArrayTest, StackToCellsKeepsThePushOrderAndCellsToStackBringsItBack) {
  PagedArray paged(values, host, kPlenty, dir);
  values.PushReal(99);  // left by another caller
  for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) values.PushReal(v);
  // Takes the top four and leaves the 99 beneath them. The deepest of the four goes to the lowest
  // index: cell 10 gets 1 and cell 13 gets 4.
  paged.StackToCells(10, 4);
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(paged.GetCell(10 + i), static_cast<float>(i + 1));
  EXPECT_EQ(values.Pointer(), 1);

  paged.CellsToStack(10, 4);
  EXPECT_EQ(values.Pointer(), 5);
  EXPECT_EQ(values.PopReal(), 4.0f);
  // With the 4 popped, the top three are 1, 2, 3 again, so this also shows that CellsToStack
  // pushed in index order.
  paged.StackToCells(20, 3);
  EXPECT_EQ(paged.GetTriple(20), (stack::Triple{1, 2, 3}));
  EXPECT_EQ(values.PopReal(), 99.0f);
}

TEST_F(PagedArrayTest, StackTransfersThatDoNotFitMoveNothing) {
  PagedArray paged(values, host, kPlenty, dir);
  paged.PutTriple(1, 5, 6, 7);
  values.Push3(1, 2, 3);
  // Three values are there and four are asked for. The depth must be checked before the first cell
  // is written, or cells 1 to 3 would lose 5, 6, 7.
  EXPECT_THROW(paged.StackToCells(1, 4), stack::StackError);
  EXPECT_EQ(values.Pointer(), 3);
  EXPECT_EQ(paged.GetTriple(1), (stack::Triple{5, 6, 7}));

  // Three values are already on the stack, so counting from 3 stops at kCapacity - 2, one place
  // short of what three cells need.
  for (int i = 3; i < stack::ValueStack::kCapacity - 2; ++i) values.PushReal(0);
  EXPECT_THROW(paged.CellsToStack(1, 3), stack::StackError);
  EXPECT_EQ(values.Pointer(), stack::ValueStack::kCapacity - 2);
}

}  // namespace
