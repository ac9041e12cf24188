#include "storage/text_store.h"

#include <gtest/gtest.h>

#include "base/io_error.h"
#include "paged_fixture.h"

namespace {

using paged_test::ItemOnDisk;
using storage::TextStore;

class TextStoreTest : public paged_test::ScratchDir {
 protected:
  TextStore txt{dir};
};

TEST_F(TextStoreTest, TextsArePackedAsALengthByteAndTheirCharacters) {
  EXPECT_EQ(txt.TxtAppend("abc"), 1);
  EXPECT_EQ(txt.TxtGetByte(1), 3);
  EXPECT_EQ(txt.TxtGetByte(2), 'a');
  EXPECT_EQ(txt.TxtGetByte(4), 'c');
  EXPECT_EQ(txt.TextEnd(), 5);
  EXPECT_EQ(txt.TextCount(), 1);

  EXPECT_EQ(txt.TxtAppend("de"), 2);
  EXPECT_EQ(txt.TxtGetByte(5), 2);
  EXPECT_EQ(txt.TextEnd(), 8);
  EXPECT_EQ(txt.TxtGet(2), "de");
  EXPECT_EQ(txt.TxtGet(1), "abc");
}

TEST_F(TextStoreTest, AnEmptyTextIsASingleZeroByte) {
  txt.TxtAppend("x");
  EXPECT_EQ(txt.TxtAppend(""), 2);
  EXPECT_EQ(txt.TxtGetByte(3), 0);
  EXPECT_EQ(txt.TextEnd(), 4);
  txt.TxtAppend("yz");
  EXPECT_EQ(txt.TxtGet(2), "");
  EXPECT_EQ(txt.TxtGet(3), "yz");
}

TEST_F(TextStoreTest, Position8000IsItemZeroOfTheFileCreatedRightThen) {
  const std::string full(255, 'f');
  for (int k = 0; k < 31; ++k) txt.TxtAppend(full);  // positions 1 .. 7936
  txt.TxtAppend(std::string(62, 'g'));               // up to position 7999
  EXPECT_EQ(txt.TextEnd(), 8000);
  EXPECT_FALSE(txt.FileOpen());
  EXPECT_FALSE(std::filesystem::exists(dir / "TXT.TMP"));

  txt.TxtAppend("\x8F\xE0\xA8");  // code page 866 bytes pass unchanged
  ASSERT_TRUE(txt.FileOpen());
  EXPECT_EQ(txt.FilePath(), dir / "TXT.TMP");
  txt.Flush();
  EXPECT_EQ(ItemOnDisk<std::uint8_t>(txt.FilePath(), 0), 3);
  EXPECT_EQ(ItemOnDisk<std::uint8_t>(txt.FilePath(), 1), 0x8F);
  EXPECT_EQ(txt.TxtGet(33), "\x8F\xE0\xA8");
  EXPECT_EQ(txt.TxtGet(32), std::string(62, 'g'));
  EXPECT_EQ(txt.TxtGet(31), full);
  EXPECT_TRUE(host.events.empty());  // this store shows nothing
}

TEST_F(TextStoreTest, ATextKeepsItsFirst255Characters) {
  txt.TxtAppend(std::string(255, 'a') + "bcd");
  EXPECT_EQ(txt.TxtGet(1), std::string(255, 'a'));
  EXPECT_EQ(txt.TextEnd(), 257);
}

TEST_F(TextStoreTest, NumbersOutsideTheStoreGiveAnEmptyText) {
  txt.TxtAppend("abc");
  EXPECT_EQ(txt.TxtGet(0), "");
  EXPECT_EQ(txt.TxtGet(-3), "");
  EXPECT_EQ(txt.TxtGet(2), "");
  EXPECT_THROW(txt.TxtGetByte(0), base::IoError);
  EXPECT_THROW(txt.TxtPutByte(-1, 0), base::IoError);
}

TEST_F(TextStoreTest, AFullStoreRefusesTheNextTextAndStaysAsItWas) {
  for (int k = 0; k < storage::kMaxTexts; ++k) txt.TxtAppend("");
  txt.TxtPutByte(txt.TextEnd(), 9);
  EXPECT_THROW(txt.TxtAppend("a"), base::IoError);
  EXPECT_EQ(txt.TextCount(), storage::kMaxTexts);
  EXPECT_EQ(txt.TextEnd(), storage::kMaxTexts + 1);
  EXPECT_EQ(txt.TxtGetByte(txt.TextEnd()), 9);
}

}  // namespace
