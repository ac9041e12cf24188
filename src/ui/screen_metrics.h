#pragma once
// The split of the main window into drawing area and text area, derived from the client size.

#include <cstdint>

namespace ui {

struct ScreenMetrics {
  int16_t clientWidth = 0;
  int16_t clientHeight = 0;
  int16_t charHeight = 7;
  int16_t charWidth = 7;  // advance per character
  int16_t rowStep = 13;
  int16_t textAreaHeight = 56;
  int16_t columnWidth = 0;  // one of the three menu columns
  int16_t textAreaTop = 0;

  // Baseline of text row 0..3, in text-area coordinates.
  int16_t RowBaseline(int row) const { return static_cast<int16_t>(row * (rowStep + 1) + rowStep); }
};

ScreenMetrics ComputeMetrics(int16_t clientWidth, int16_t clientHeight);

}  // namespace ui
