#pragma once
// The on-screen buttons of the menu: the item fields, the letter buttons of the title row and
// the navigation pad, in window client coordinates.

#include <array>
#include <cstdint>
#include <string>

#include "ui/screen_metrics.h"

namespace ui {

struct Button {
  int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // hit when x1 <= x < x2 and y1 <= y < y2
  uint8_t key = 0;
  uint8_t extended = 0;  // the code after 0 when key is 0
  std::string label;     // at most two characters

  bool Contains(int x, int y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }
};

// Table order: 0 the title row, 1..9 the items, then the letters and the pad.
inline constexpr int kFirstLetterButton = 10;
inline constexpr int kFirstPadButton = 22;

class ButtonTable {
 public:
  static constexpr int kCapacity = 32;

  // False when the table is full; the button is then left out.
  bool Add(const Button& button);
  void Clear() { count_ = 0; }
  int Count() const { return count_; }
  const Button& At(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

  // The button of a click at (x, y): the last one after the title row that holds the point, or
  // null when none does.
  const Button* HitTest(int x, int y) const;

 private:
  std::array<Button, kCapacity> buttons_{};
  int count_ = 0;
};

// Rebuilds the table for the current metrics.
void LayOutButtons(const ScreenMetrics& metrics, ButtonTable& table);

}  // namespace ui
