/*
 * Checks menu lines made of a text and a number that ends at a given column. SetWithValue pads
 * between the two, and lines are cut to 50 characters whether they come from it or from Set.
 */
#include "ui/menu_items.h"

#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"

namespace ui {
namespace {

TEST(MenuItemsTest, ValueIsRightAlignedToTheColumn) {
  MenuItems items;
  // The line is 37 wide: 3 letters, 26 blanks and a number field of 8.
  items.SetWithValue(4, "Шаг"_cp, 2.5, 8, 3, 40 - 3);
  const std::string expected = std::string("Шаг"_cp) + std::string(26, ' ') + "   2.500";
  EXPECT_EQ(items.Get(4), expected);
  EXPECT_EQ(items.Get(4).size(), 37u);
}

TEST(MenuItemsTest, NoDecimalsRoundsToAnInteger) {
  MenuItems items;
  // The half goes up to 3, not to the even 2; below, -1 decimals acts like 0.
  items.SetWithValue(1, "N", 2.5, 3, 0, 10);
  EXPECT_EQ(items.Get(1), "N        3");
  items.SetWithValue(1, "N", -7.6, 3, -1, 10);
  EXPECT_EQ(items.Get(1), "N       -8");
}

TEST(MenuItemsTest, LongTextGetsNoPaddingAndIsCutTo50) {
  MenuItems items;
  items.SetWithValue(2, std::string(36, 'a'), 1.0, 4, 1, 37);
  EXPECT_EQ(items.Get(2), std::string(36, 'a') + " 1.0");
  items.SetWithValue(2, std::string(60, 'b'), 1.0, 4, 1, 37);
  EXPECT_EQ(items.Get(2), std::string(50, 'b'));
  // The text and the 8-wide "  123.00" make 53 characters, so the cut takes ".00".
  items.SetWithValue(2, std::string(45, 'c'), 123.0, 8, 2, 37);
  EXPECT_EQ(items.Get(2), std::string(45, 'c') + "  123");
}

TEST(MenuItemsTest, ANumberFillingItsFieldKeepsABlankFromTheText) {
  MenuItems items;
  // The number fills all 8 places and the line passes column 9, yet one blank is put in. With an
  // empty text none is.
  items.SetWithValue(5, "Шаг"_cp, 20000.0, 8, 2, 9);
  EXPECT_EQ(items.Get(5), std::string("Шаг 20000.00"_cp));
  items.SetWithValue(5, "", 20000.0, 8, 2, 4);
  EXPECT_EQ(items.Get(5), "20000.00");
}

TEST(MenuItemsTest, ZeroWidthAppendsNothing) {
  MenuItems items;
  items.SetWithValue(3, "Text", 9.0, 0, 2, 37);
  EXPECT_EQ(items.Get(3), "Text");
}

TEST(MenuItemsTest, SetCutsTo50AndIgnoresBadIndices) {
  MenuItems items;
  items.Set(0, std::string(70, 'x'));
  EXPECT_EQ(items.Get(0), std::string(50, 'x'));
  items.Set(10, "beyond");
  items.Set(-1, "before");
  EXPECT_EQ(items.Get(10), "");
  EXPECT_EQ(items.Get(-1), "");
  EXPECT_EQ(items.Get(9), "");
}

}  // namespace
}  // namespace ui
