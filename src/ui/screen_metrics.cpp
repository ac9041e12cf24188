/*
 * Derives character sizes and the split into drawing and text area from the client size alone.
 */
#include "ui/screen_metrics.h"

namespace ui {

ScreenMetrics ComputeMetrics(int16_t clientWidth, int16_t clientHeight) {
  ScreenMetrics m;
  m.clientWidth = clientWidth;
  m.clientHeight = clientHeight;
  const int rows = clientHeight / 50;
  // A client height of 600 gives 12 rows and characters 10 high; below 450 the height stays 7.
  m.charHeight = static_cast<int16_t>(rows >= 9 ? rows - 2 : 7);
  m.charWidth = static_cast<int16_t>(clientWidth > 800 ? 10 : 7);
  m.rowStep = static_cast<int16_t>(m.charHeight + 6);
  m.textAreaHeight = static_cast<int16_t>(4 * m.charHeight + 28);
  m.columnWidth = static_cast<int16_t>((clientWidth - m.textAreaHeight) / 3);
  m.textAreaTop = static_cast<int16_t>(clientHeight - m.textAreaHeight);
  return m;
}

}  // namespace ui
