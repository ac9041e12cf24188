#include "display/device/palette.h"

#include <gtest/gtest.h>

namespace display {
namespace {

struct Entry {
  int index;
  int r, g, b;
};

TEST(PaletteTest, BaseColoursAndRampEnds) {
  const Entry entries[] = {
      {0, 0, 0, 0},         {1, 0, 0, 128},       {3, 128, 0, 0},       {4, 0, 128, 128},
      {6, 128, 128, 0},     {7, 128, 128, 128},   {8, 192, 192, 192},   {9, 0, 0, 255},
      {11, 0, 255, 255},    {12, 255, 0, 0},      {14, 255, 255, 0},    {15, 255, 255, 255},
      {16, 63, 63, 63},     {17, 66, 66, 66},     {79, 252, 252, 252},  {80, 63, 63, 63},
      {143, 63, 63, 252},   {144, 63, 63, 63},    {207, 63, 252, 63},   {240, 63, 159, 159},
      {271, 63, 252, 252},  {335, 252, 63, 63},   {399, 252, 63, 252},  {400, 63, 63, 63},
      {463, 252, 252, 63},
  };
  const Palette palette;
  for (const Entry& e : entries)
    EXPECT_EQ(palette[e.index], platform::MakeRgb(e.r, e.g, e.b)) << "entry " << e.index;
}

TEST(PaletteTest, EveryRampRisesByThreeFromItsFloor) {
  const Palette palette;
  for (int ramp = 0; ramp < kRampCount; ++ramp)
    for (int i = 1; i < kRampLength; ++i) {
      const int index = kBaseColours + ramp * kRampLength + i;
      const platform::Rgb step = palette[index] - palette[index - 1];
      // Every carrying channel rises by 3, the others stay: the difference has 3 in each of them.
      EXPECT_EQ(step & ~0x030303u, 0u) << "entry " << index;
      EXPECT_NE(step, 0u) << "entry " << index;
    }
}

TEST(PaletteTest, IndexOutsideGivesBlack) {
  const Palette palette;
  EXPECT_EQ(palette[-1], 0u);
  EXPECT_EQ(palette[kPaletteSize], 0u);
}

}  // namespace
}  // namespace display
