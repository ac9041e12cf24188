#include "ui/screen_metrics.h"

namespace ui {

ScreenMetrics ComputeMetrics(int16_t client_width, int16_t client_height) {
  ScreenMetrics m;
  m.client_width = client_width;
  m.client_height = client_height;
  const int rows = client_height / 50;
  m.char_height = static_cast<int16_t>(rows >= 9 ? rows - 2 : 7);
  m.char_width = static_cast<int16_t>(client_width > 800 ? 10 : 7);
  m.row_step = static_cast<int16_t>(m.char_height + 6);
  m.text_area_height = static_cast<int16_t>(4 * m.char_height + 28);
  m.column_width = static_cast<int16_t>((client_width - m.text_area_height) / 3);
  m.text_area_top = static_cast<int16_t>(client_height - m.text_area_height);
  return m;
}

}  // namespace ui
