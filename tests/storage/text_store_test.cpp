/*
 * Checks how texts are packed one after another from byte position 1, each as a length byte
 * followed by its characters, with texts numbered from 1. Short texts pin down the layout in
 * memory, then the store is filled to the exact byte where its file begins. The remaining tests
 * cover the limits on text length and text count, and numbers outside the store.
 */
#include "storage/text_store.h"

#include <gtest/gtest.h>

#include "base/io_error.h"
#include "paged_fixture.h"

namespace {

using paged_test::ItemOnDisk;
using storage::TextStore;

class TextStoreTest : public paged_test::ScratchDir {
 protected:
  // The base class is built first, so dir is already set here, and the store is gone before the
  // folder is removed.
  TextStore txt{dir};
};

TEST_F(TextStoreTest, TextsArePackedAsALengthByteAndTheirCharacters) {
  EXPECT_EQ(txt.AppendText("abc"), 1);
  EXPECT_EQ(txt.GetByte(1), 3);
  EXPECT_EQ(txt.GetByte(2), 'a');
  EXPECT_EQ(txt.GetByte(4), 'c');
  EXPECT_EQ(txt.TextEnd(), 5);
  EXPECT_EQ(txt.TextCount(), 1);

  EXPECT_EQ(txt.AppendText("de"), 2);
  EXPECT_EQ(txt.GetByte(5), 2);
  EXPECT_EQ(txt.TextEnd(), 8);
  EXPECT_EQ(txt.GetText(2), "de");
  EXPECT_EQ(txt.GetText(1), "abc");
}

TEST_F(TextStoreTest, AnEmptyTextIsASingleZeroByte) {
  txt.AppendText("x");
  EXPECT_EQ(txt.AppendText(""), 2);
  EXPECT_EQ(txt.GetByte(3), 0);
  EXPECT_EQ(txt.TextEnd(), 4);
  txt.AppendText("yz");
  EXPECT_EQ(txt.GetText(2), "");
  EXPECT_EQ(txt.GetText(3), "yz");
}

TEST_F(TextStoreTest, Position8000IsItemZeroOfTheFileCreatedRightThen) {
  const std::string full(255, 'f');
  // Each text takes 1 + 255 bytes, so 31 of them fill 7936; the next takes 1 + 62 and ends exactly
  // at 7999.
  for (int k = 0; k < 31; ++k) txt.AppendText(full);  // positions 1 .. 7936
  txt.AppendText(std::string(62, 'g'));               // up to position 7999
  EXPECT_EQ(txt.TextEnd(), 8000);
  EXPECT_FALSE(txt.FileOpen());
  EXPECT_FALSE(std::filesystem::exists(dir / "TXT.TMP"));

  txt.AppendText("\x8F\xE0\xA8");  // code page 866 bytes pass unchanged
  ASSERT_TRUE(txt.FileOpen());
  EXPECT_EQ(txt.FilePath(), dir / "TXT.TMP");
  // ItemOnDisk reads through a stream of its own and would miss bytes still buffered in the store.
  txt.Flush();
  EXPECT_EQ(ItemOnDisk<std::uint8_t>(txt.FilePath(), 0), 3);
  EXPECT_EQ(ItemOnDisk<std::uint8_t>(txt.FilePath(), 1), 0x8F);
  EXPECT_EQ(txt.GetText(33), "\x8F\xE0\xA8");
  EXPECT_EQ(txt.GetText(32), std::string(62, 'g'));
  EXPECT_EQ(txt.GetText(31), full);
  EXPECT_TRUE(host.events.empty());  // this store shows nothing
}

TEST_F(TextStoreTest, ATextKeepsItsFirst255Characters) {
  txt.AppendText(std::string(255, 'a') + "bcd");
  EXPECT_EQ(txt.GetText(1), std::string(255, 'a'));
  EXPECT_EQ(txt.TextEnd(), 257);
}

TEST_F(TextStoreTest, NumbersOutsideTheStoreGiveAnEmptyText) {
  txt.AppendText("abc");
  EXPECT_EQ(txt.GetText(0), "");
  EXPECT_EQ(txt.GetText(-3), "");
  EXPECT_EQ(txt.GetText(2), "");
  EXPECT_THROW(txt.GetByte(0), base::IoError);
  EXPECT_THROW(txt.PutByte(-1, 0), base::IoError);
}

TEST_F(TextStoreTest, AFullStoreRefusesTheNextTextAndStaysAsItWas) {
  for (int k = 0; k < storage::kMaxTexts; ++k) txt.AppendText("");
  // A marker on the next free byte: a refused text that wrote its length before throwing would
  // overwrite the 9 with 1.
  txt.PutByte(txt.TextEnd(), 9);
  EXPECT_THROW(txt.AppendText("a"), base::IoError);
  EXPECT_EQ(txt.TextCount(), storage::kMaxTexts);
  EXPECT_EQ(txt.TextEnd(), storage::kMaxTexts + 1);
  EXPECT_EQ(txt.GetByte(txt.TextEnd()), 9);
}

}  // namespace
