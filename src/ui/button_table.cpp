/*
 * Turns the screen metrics into a table of clickable rectangles and finds the one under a point.
 * LayOutButtons clears the table and refills it in a fixed order, which other code relies on when
 * it uses an index as an item number.
 */
#include "ui/button_table.h"

#include <string_view>

namespace ui {
namespace {

// The letters of the title row go to the caller; ";" is the colour-scheme command.
constexpr std::string_view kLetterKeys = "FPLAMSNTWQJ;";

struct PadCell {
  int column, row;
  uint8_t key, extended;
  const char* label;
};

// The 3 x 3 navigation pad: fit, pan arrows, redraw, zoom window, zoom in and out.
constexpr PadCell kPad[] = {
    {0, 0, 'B', 0, "B"}, {1, 0, 0, 72, ""}, {2, 0, 0, 73, "Up"},
    {0, 1, 0, 75, ""},   {1, 1, 'R', 0, "R"}, {2, 1, 0, 77, ""},
    {0, 2, 'Z', 0, "Z"}, {1, 2, 0, 80, ""}, {2, 2, 0, 81, "Dn"},
};

// The y values come in relative to the text area; adding top makes them window coordinates.
Button Make(int x1, int x2, int y1, int y2, int top, uint8_t key, uint8_t extended,
            std::string label) {
  return {static_cast<int16_t>(x1), static_cast<int16_t>(x2), static_cast<int16_t>(y1 + top),
          static_cast<int16_t>(y2 + top), key, extended, std::move(label)};
}

}  // namespace

bool ButtonTable::Add(const Button& button) {
  if (count_ >= kCapacity) return false;
  buttons_[static_cast<std::size_t>(count_++)] = button;
  return true;
}

const Button* ButtonTable::HitTest(int x, int y) const {
  const Button* hit = nullptr;
  // Starting at 1 keeps the title row out of the search, and running to the end lets a later
  // button win an overlap.
  for (int i = 1; i < count_; ++i)
    if (At(i).Contains(x, y)) hit = &At(i);
  return hit;
}

void LayOutButtons(const ScreenMetrics& m, ButtonTable& table) {
  const int c = m.columnWidth, r = m.rowStep, top = m.textAreaTop;
  // Twelve letters of width w take 24 * (c / 24), at most c, so they end before the pad at 3 * c.
  const int w = 2 * (c / 24), p = m.textAreaHeight / 3, padX = 3 * c;
  table.Clear();
  table.Add(Make(0, 2 * c, -1, r, top, 13, 0, ""));
  for (int item = 0; item < 9; ++item) {
    // Items run down each column: item 4 gets column 1, row 1 and key '5'. Each y2 equals the next
    // y1, leaving no gap.
    const int column = item / 3, row = item % 3;
    table.Add(Make(column * c, (column + 1) * c, (row + 1) * r + row, (row + 2) * r + row + 1, top,
                   static_cast<uint8_t>('1' + item), 0, ""));
  }
  for (std::size_t k = 0; k < kLetterKeys.size(); ++k) {
    const int x1 = 2 * c + static_cast<int>(k) * w;
    table.Add(Make(x1, x1 + w, -1, r, top, static_cast<uint8_t>(kLetterKeys[k]), 0,
                   std::string(1, kLetterKeys[k])));
  }
  for (const PadCell& cell : kPad)
    table.Add(Make(padX + cell.column * p, padX + (cell.column + 1) * p, cell.row * p,
                   (cell.row + 1) * p, top, cell.key, cell.extended, cell.label));
}

}  // namespace ui
