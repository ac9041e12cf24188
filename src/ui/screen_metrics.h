#pragma once
// The split of the main window into drawing area and text area, derived from the client size.

#include <cstdint>

namespace ui {

struct ScreenMetrics {
  int16_t client_width = 0;
  int16_t client_height = 0;
  int16_t char_height = 7;
  int16_t char_width = 7;  // advance per character
  int16_t row_step = 13;
  int16_t text_area_height = 56;
  int16_t column_width = 0;  // one of the three menu columns
  int16_t text_area_top = 0;

  // Baseline of text row 0..3, in text-area coordinates.
  int16_t RowBaseline(int row) const { return static_cast<int16_t>(row * (row_step + 1) + row_step); }
};

ScreenMetrics ComputeMetrics(int16_t client_width, int16_t client_height);

}  // namespace ui
