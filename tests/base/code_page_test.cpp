#include "base/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, LiteralIsConvertedToCp866) {
  constexpr std::string_view s = "Узел Ёё a"_cp;
  ASSERT_EQ(s.size(), 9u);
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x93);  // У
  EXPECT_EQ(static_cast<unsigned char>(s[1]), 0xA7);  // з
  EXPECT_EQ(static_cast<unsigned char>(s[2]), 0xA5);  // е
  EXPECT_EQ(static_cast<unsigned char>(s[3]), 0xAB);  // л
  EXPECT_EQ(static_cast<unsigned char>(s[5]), 0xF0);  // Ё
  EXPECT_EQ(static_cast<unsigned char>(s[6]), 0xF1);  // ё
  EXPECT_EQ(s[8], 'a');
}

TEST(CodePage, RoundTripsEveryByteThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(text::Utf8ToCp866(text::Cp866ToUtf8(all)), all);
}

TEST(CodePage, Cp1251TitleAndUnmappable) {
  EXPECT_EQ(text::Cp1251ToUtf8("\xD2\xE0\xEB\xFC\xE2\xE8\xED\xE0"), "Тальвина");
  EXPECT_EQ(text::Utf8ToCp1251("Тальвина"), "\xD2\xE0\xEB\xFC\xE2\xE8\xED\xE0");
  EXPECT_EQ(text::Utf8ToCp866("a€b"), "a?b");
  EXPECT_EQ(text::Utf8ToCp866("x\xC3"), "x?");  // a sequence cut short
}

}  // namespace
