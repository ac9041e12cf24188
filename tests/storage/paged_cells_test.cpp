// Reading a run of cells at once gives what reading them one by one gives, with the same
// notices, wherever the run lies: inside a page, across pages, from memory into "MAS.TMP",
// across the file's cache pages, past the file's end or with no file yet.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/io_error.h"
#include "paged_fixture.h"
#include "storage/item_file.h"
#include "storage/paged_array.h"

namespace {

using storage::kPageBytes;
using storage::kPageReserve;
using storage::kPageValues;
using storage::PagedArray;

// Pages 0 and 1 in memory, then the file.
constexpr std::int64_t kTwoPages = 2 * kPageBytes + kPageReserve;
constexpr std::int32_t kInFile = 2 * kPageValues;
constexpr auto kCachePage = static_cast<std::int32_t>(storage::kCachePageBytes / sizeof(float));
constexpr std::int32_t kWritten = kInFile + 3 * kCachePage;  // the last cell written, plus one

struct RunCase {
  const char* name;
  std::int32_t first;
  std::int32_t count;
  bool withFile;  // the cells beyond page 1 written, so that "MAS.TMP" exists
};

const RunCase kRuns[] = {
    {"inside_a_page", 17, 8, true},
    {"across_two_pages", kPageValues - 3, 9, true},
    {"from_memory_into_the_file", kInFile - 5, 14, true},
    {"across_cache_pages_of_the_file", kInFile + kCachePage - 6, 2 * kCachePage + 4, true},
    {"past_the_end_of_the_file", kWritten - 4, 10, true},
    {"beyond_the_pages_with_no_file", kInFile - 2, 5, false},
    {"empty", 40, 0, true},
};

class PagedCellsTest : public paged_test::ScratchDir, public ::testing::WithParamInterface<RunCase> {
 protected:
  stack::ValueStack values;
};

TEST_P(PagedCellsTest, ARunReadsAsCellByCell) {
  const RunCase& run = GetParam();
  PagedArray paged(values, host, kTwoPages, dir);
  const std::int32_t written = run.withFile ? kWritten : kInFile;
  for (std::int32_t ia = 1; ia < written; ++ia) paged.PutCell(ia, 0.25f * static_cast<float>(ia));
  ASSERT_EQ(paged.FileOpen(), run.withFile);

  host.events.clear();
  std::vector<float> oneByOne;
  for (std::int32_t i = 0; i < run.count; ++i) oneByOne.push_back(paged.GetCell(run.first + i));
  const std::vector<std::string> notices = host.events;

  host.events.clear();
  std::vector<float> atOnce(static_cast<std::size_t>(run.count) + 1, -1.0f);
  paged.GetCells(run.first, run.count, atOnce.data());
  EXPECT_EQ(atOnce.back(), -1.0f) << "nothing written after the run";
  atOnce.pop_back();
  EXPECT_EQ(atOnce, oneByOne);
  EXPECT_EQ(host.events, notices);
}

INSTANTIATE_TEST_SUITE_P(Runs, PagedCellsTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedCellsTest, ARunOutsideTheArrayThrowsAndReadsNothing) {
  PagedArray paged(values, host, kTwoPages, dir);
  float cells[3] = {7, 7, 7};
  EXPECT_THROW(paged.GetCells(-1, 2, cells), base::IoError);
  EXPECT_THROW(paged.GetCells(std::numeric_limits<std::int32_t>::max() - 1, 3, cells), base::IoError);
  EXPECT_EQ(cells[0], 7.0f);
  EXPECT_TRUE(host.events.empty());
}

}  // namespace
