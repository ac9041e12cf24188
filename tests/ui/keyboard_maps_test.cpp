/*
 * Checks two keyboard mappings that work on single code page 866 bytes. LatinToCyrillic gives the
 * character that a Latin key types on the Russian layout and keeps the case of letters.
 * MapCyrillicToLatin goes back for command keys and folds both cases into capitals, so the two are
 * not exact inverses. Codes that a mapping does not cover come back unchanged.
 */
#include "ui/keyboard_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/code_page.h"

namespace ui {
namespace {

std::string TypeCyrillic(std::string_view keys) {
  std::string out;
  // Cast to unsigned first, so that a byte above 127 would not arrive as a negative number.
  for (char k : keys) out += static_cast<char>(LatinToCyrillic(static_cast<uint8_t>(k)));
  return out;
}

// Takes the first byte only, which is the whole letter in this one-byte code page; at() throws on
// an empty text.
uint8_t Byte(std::string_view cp866) { return static_cast<uint8_t>(cp866.at(0)); }

TEST(CyrillicTypingTest, TypesRussianWords) {
  EXPECT_EQ(TypeCyrillic("ghbdtn"), "привет"_cp);
  EXPECT_EQ(TypeCyrillic("GHBDTN"), "ПРИВЕТ"_cp);
  EXPECT_EQ(TypeCyrillic("[]{};:,<.>'\""), "хъХЪжЖбБюЮэЭ"_cp);
}

TEST(CyrillicTypingTest, PunctuationMovesToTheRussianKeys) {
  struct Case {
    char key;
    std::string_view gives;
  };
  const Case cases[] = {{'/', "."}, {'?', ","}, {'@', "\""}, {'#', "N"}, {'$', ";"},
                        {'^', ":"}, {'&', "?"}, {'`', "е"_cp}, {'~', "Е"_cp}, {'|', "/"}};
  for (const Case& c : cases)
    EXPECT_EQ(LatinToCyrillic(static_cast<uint8_t>(c.key)), Byte(c.gives)) << c.key;
}

TEST(CyrillicTypingTest, DigitsAndNeutralSignsStay) {
  for (char k : std::string_view(" !%()*+-=\\_0123456789"))
    EXPECT_EQ(LatinToCyrillic(static_cast<uint8_t>(k)), static_cast<uint8_t>(k)) << k;
}

TEST(CyrillicTypingTest, CodesOutsideThePrintableRangeStay) {
  // 0x80 and 0xE0 are already Cyrillic letters in code page 866, so typing must not map them a
  // second time.
  for (int k : {0, 1, 8, 13, 27, 31, 127, 0x80, 0xE0, 0xFF})
    EXPECT_EQ(LatinToCyrillic(static_cast<uint8_t>(k)), k);
}

TEST(CommandMapTest, CyrillicLettersBecomeLatinCapitals) {
  EXPECT_EQ(MapCyrillicToLatin(Byte("Ф"_cp)), 'A');
  EXPECT_EQ(MapCyrillicToLatin(Byte("ф"_cp)), 'A');
  EXPECT_EQ(MapCyrillicToLatin(Byte("я"_cp)), 'Z');
  EXPECT_EQ(MapCyrillicToLatin(Byte("Х"_cp)), '[');
  EXPECT_EQ(MapCyrillicToLatin(Byte("ъ"_cp)), ']');
}

TEST(CommandMapTest, EveryLetterKeyRoundTrips) {
  for (char k = 'a'; k <= 'z'; ++k) {
    const uint8_t upper = static_cast<uint8_t>(k - 'a' + 'A');
    // For instance 'a' types "ф" and 'A' types "Ф", and both come back as 'A'.
    EXPECT_EQ(MapCyrillicToLatin(LatinToCyrillic(static_cast<uint8_t>(k))), upper) << k;
    EXPECT_EQ(MapCyrillicToLatin(LatinToCyrillic(upper)), upper) << k;
  }
}

TEST(CommandMapTest, OtherCodesPassUnchanged) {
  // Ж, Б, Ю and Э sit on punctuation keys and are no command letters; Ё is not on the map.
  for (std::string_view c : {"Ж"_cp, "б"_cp, "Ю"_cp, "э"_cp, "Ё"_cp, "a"_cp, "1"_cp, ";"_cp})
    EXPECT_EQ(MapCyrillicToLatin(Byte(c)), Byte(c));
  for (int k : {0, 13, 26, 27, 0xB0, 0xFF}) EXPECT_EQ(MapCyrillicToLatin(static_cast<uint8_t>(k)), k);
}

}  // namespace
}  // namespace ui
