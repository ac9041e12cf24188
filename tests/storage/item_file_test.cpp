// The page cache in front of the scratch files: what is read is what was last written, across
// pages that leave the cache and come back, and the disk holds it all after Flush.

#include "storage/item_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "paged_fixture.h"

namespace {

using paged_test::ItemOnDisk;
using storage::ItemFile;

class ItemFileTest : public paged_test::ScratchDir {};

TEST_F(ItemFileTest, ItemsSurviveEvictionAndReachTheDiskOnFlush) {
  ItemFile file(dir, "MAS.TMP", sizeof(float));
  file.Create();
  // Twice as many pages as the cache holds, written in two passes over a stride, so that pages
  // are dirtied, evicted and read back.
  const std::int64_t pageItems = storage::kCachePageBytes / sizeof(float);
  const std::int64_t items = 2 * static_cast<std::int64_t>(storage::kCachePages) * pageItems;
  std::vector<float> reference(static_cast<std::size_t>(items), 0.0f);
  auto write = [&](std::int64_t i, float v) {
    file.Write(i, 1, &v);
    reference[static_cast<std::size_t>(i)] = v;
  };
  for (std::int64_t i = 0; i < items; i += 97) write(i, static_cast<float>(i));
  for (std::int64_t i = items - 1; i >= 0; i -= 89) write(i, -static_cast<float>(i));
  for (std::int64_t i = 0; i < items; i += 13) {
    float v = 1;
    ASSERT_TRUE(file.Read(i, 1, &v)) << i;
    ASSERT_EQ(v, reference[static_cast<std::size_t>(i)]) << i;
  }
  file.Flush();
  for (std::int64_t i : {std::int64_t{0}, std::int64_t{97}, items / 2 + 5, items - 1})
    EXPECT_EQ(ItemOnDisk<float>(file.Path(), static_cast<std::size_t>(i)), reference[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ItemFileTest, ReadingBeyondTheWrittenItemsLeavesTheOutputs) {
  ItemFile file(dir, "BUF.TMP", sizeof(float));
  file.Create();
  const float three[3] = {1, 2, 3};
  file.Write(4, 3, three);
  float out[3] = {9, 9, 9};
  EXPECT_FALSE(file.Read(5, 3, out)) << "item 7 was never written, though its page is on the disk";
  EXPECT_EQ(out[0], 9);
  EXPECT_TRUE(file.Read(0, 3, out));
  EXPECT_EQ(out[0], 0) << "a hole reads 0";
  // Items across a page boundary.
  const std::int64_t edge = storage::kCachePageBytes / sizeof(float) - 1;
  file.Write(edge, 3, three);
  EXPECT_TRUE(file.Read(edge, 3, out));
  EXPECT_EQ(out[2], 3);
  // Create starts the file and its cache anew.
  file.Create();
  EXPECT_FALSE(file.Read(4, 1, out));
}

}  // namespace
