/*
 * Checks the table that maps screen rectangles to key codes. LayOutButtons fills it from the
 * metrics of a screen size, and HitTest then turns a point into a button or null. A button carries
 * either a plain key or, with key 0, an extended code. Hand-built tables cover overlap and the
 * capacity limit, which the real layout does not show.
 */
#include "ui/button_table.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// 640 x 480: column 194, row step 13, pad cell 18, text area from 424.
class LayoutAt640Test : public testing::Test {
 protected:
  void SetUp() override { LayOutButtons(ComputeMetrics(640, 480), table_); }
  ButtonTable table_;
};

TEST_F(LayoutAt640Test, HoldsTitleItemsLettersAndPad) { EXPECT_EQ(table_.Count(), 31); }

TEST_F(LayoutAt640Test, ClicksFindTheirButtons) {
  struct Case {
    int x, y;
    uint8_t key, extended;
  };
  // Many points sit on edges: x 193 still belongs to the first column and 194 to the second,
  // likewise 387 and 388. The pad's cells begin at x 582, 600 and 618 and at y 424, 442 and 460,
  // each 18 further on.
  const Case cases[] = {
      {0, 437, '1', 0},     {193, 450, '1', 0},   {194, 451, '5', 0},   {387, 465, '6', 0},
      {388, 478, '9', 0},   {388, 423, 'F', 0},   {579, 436, ';', 0},   {582, 424, 'B', 0},
      {600, 424, 0, 72},    {635, 441, 0, 73},    {582, 442, 0, 75},    {610, 450, 'R', 0},
      {620, 459, 0, 77},    {582, 460, 'Z', 0},   {600, 477, 0, 80},    {618, 460, 0, 81},
  };
  for (const Case& c : cases) {
    const Button* hit = table_.HitTest(c.x, c.y);
    // Must be the ASSERT form, since the next lines dereference hit.
    ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(hit->key, c.key) << c.x << "," << c.y;
    EXPECT_EQ(hit->extended, c.extended) << c.x << "," << c.y;
  }
}

TEST_F(LayoutAt640Test, TitleRowAndEmptyPlacesAreNotButtons) {
  EXPECT_EQ(table_.HitTest(10, 430), nullptr);   // title row
  EXPECT_EQ(table_.HitTest(300, 100), nullptr);  // drawing area
  EXPECT_EQ(table_.HitTest(636, 430), nullptr);  // right of the pad
  EXPECT_EQ(table_.HitTest(580, 430), nullptr);  // between the letters and the pad
}

TEST_F(LayoutAt640Test, PadLabelsAndLetterLabels) {
  EXPECT_EQ(table_.At(kFirstLetterButton).label, "F");
  EXPECT_EQ(table_.At(kFirstPadButton).label, "B");
  EXPECT_EQ(table_.At(kFirstPadButton + 2).label, "Up");
  EXPECT_EQ(table_.At(kFirstPadButton + 1).label, "");
  EXPECT_EQ(table_.At(kFirstPadButton + 8).label, "Dn");
}

// Point (30, 30) lies in both later buttons and goes to the one added last; (10, 10) lies only in
// "A". At (90, 90) only entry 0 covers the point, and that entry is skipped, hence null.
TEST(ButtonTableTest, TheLastOverlappingButtonWins) {
  ButtonTable table;
  table.Add({0, 100, 0, 100, 13, 0, ""});  // the title row is never tested
  table.Add({0, 50, 0, 50, 'A', 0, "A"});
  table.Add({25, 75, 25, 75, 0, 81, "Dn"});
  EXPECT_EQ(table.HitTest(30, 30)->extended, 81);
  EXPECT_EQ(table.HitTest(10, 10)->key, 'A');
  EXPECT_EQ(table.HitTest(90, 90), nullptr);
}

TEST(ButtonTableTest, A33rdButtonIsLeftOut) {
  ButtonTable table;
  for (int i = 0; i < ButtonTable::kCapacity; ++i)
    EXPECT_TRUE(table.Add({static_cast<int16_t>(i), static_cast<int16_t>(i + 1), 0, 1, 'x', 0, ""}));
  // The refused button spans x 100 to 200, away from the narrow ones before it, so null at x 150
  // shows that it was not stored.
  EXPECT_FALSE(table.Add({100, 200, 0, 1, 'y', 0, ""}));
  EXPECT_EQ(table.Count(), ButtonTable::kCapacity);
  EXPECT_EQ(table.HitTest(150, 0), nullptr);
}

}  // namespace
}  // namespace ui
