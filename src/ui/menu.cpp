/*
 * Draws the numbered menu and waits for a choice. RunMenu calls DrawMenu, which registers
 * PaintMenu as the area's painter and runs it once, then takes keys from ReadCommandKey until one
 * is worth returning.
 */
#include <algorithm>
#include <string>

#include "ui/text_screen.h"

namespace ui {

void TextScreen::DrawButton(const Button& b) {
  // The light scheme draws the box one pixel inside, off the edge of its neighbours.
  const int k = scheme_.text == 0 ? 1 : 0;
  const int top = metrics_.textAreaTop;
  const auto x1 = static_cast<int16_t>(b.x1 + k), x2 = static_cast<int16_t>(b.x2 - k);
  // Buttons are stored in window coordinates for hit testing, while drawing here is relative to
  // the text area, so top comes off again.
  const auto y1 = static_cast<int16_t>(b.y1 - top + k), y2 = static_cast<int16_t>(b.y2 - top - k);
  device_.SetColour(scheme_.lightEdge);
  device_.MoveTo(x1, y2);
  device_.LineTo(x1, y1);
  device_.LineTo(x2, y1);
  device_.SetColour(scheme_.darkEdge);
  device_.LineTo(x2, y2);
  device_.LineTo(x1, y2);
  device_.SetColour(scheme_.text);
  DrawText(b.label, b.x1 + 4, b.y2 - top - 4, metrics_.charHeight, metrics_.charWidth);
}

void TextScreen::DrawArrowheads() {
  // These repeat the pad measures of LayOutButtons and must change with them, or the heads leave
  // their cells. With p = 40 and d = 10 the left head has its tip at (x + 10, 60), halfway down
  // the middle row 40..80.
  const int p = metrics_.textAreaHeight / 3, x = 3 * metrics_.columnWidth, d = p / 4;
  const int h = metrics_.textAreaHeight;
  const int heads[4][6] = {
      {x + p - d, p + d, x + d, p + 2 * d, x + p - d, 2 * p - d},                    // left
      {x + 2 * p + d, p + d, x + 3 * p - d, p + 2 * d, x + 2 * p + d, 2 * p - d},    // right
      {x + p + d, p - d, x + p + 2 * d, d, x + 2 * p - d, p - d},                    // up
      {x + p + d, 2 * p + d, x + p + 2 * d, h - d, x + 2 * p - d, 2 * p + d},        // down
  };
  device_.SetColour(scheme_.text);
  for (const auto& a : heads) {
    device_.MoveTo(static_cast<int16_t>(a[0]), static_cast<int16_t>(a[1]));
    device_.LineTo(static_cast<int16_t>(a[2]), static_cast<int16_t>(a[3]));
    device_.LineTo(static_cast<int16_t>(a[4]), static_cast<int16_t>(a[5]));
  }
}

void TextScreen::DrawMenu(int count) {
  ClearTextArea();  // also fills the area with the background colour
  // count is captured by value because the painter outlives this call.
  content_.painter = [this, count] { PaintMenu(count); };
  PaintMenu(count);
}

void TextScreen::PaintMenu(int count) {
  // Must come before the table is read, since the loops below take their positions from it.
  LayOutButtons();  // for the client size of now
  for (int i = 0; i < buttons_.Count(); ++i) DrawButton(buttons_.At(i));
  DrawArrowheads();
  const int ch = metrics_.charHeight, cw = metrics_.charWidth;
  DrawText(items_.Get(0), 70, metrics_.rowStep - 3, ch, cw);
  // Table entry i is the field of item i, so one index serves both.
  for (int i = 1; i <= std::min(count, MenuItems::kMaxItems); ++i) {
    const Button& b = buttons_.At(i);
    DrawText(" " + std::to_string(i) + " " + items_.Get(i), b.x1 + 1,
             b.y2 - metrics_.textAreaTop - 5, ch, cw);
  }
  SelectDrawingInterior();
  device_.SetColour(15);
}

uint8_t TextScreen::RunMenu(int count) {
  for (;;) {
    DrawMenu(count);
    uint8_t key = 0;
    while (key == 0) key = ReadCommandKey();
    const int c = key - '0';
    // With count 4, '7' gives 7 and the menu is redrawn, as it is for '0'. Letters give more than
    // 9 and Enter gives -35, so both are returned.
    if (c == 0 || (c > count && c <= 9)) continue;
    device_.SetColour(15);
    return key;
  }
}

}  // namespace ui
