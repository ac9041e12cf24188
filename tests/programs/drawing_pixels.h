#pragma once
// Pixels of a palette colour in a screenshot's drawing, for tests that look at what is drawn.

#include "display/device/palette.h"
#include "platform/framebuffer.h"
#include "ui/screen_metrics.h"

// Pixels of a palette colour inside the single drawing window, clear of its frame.
inline int CountInDrawing(const platform::Framebuffer& p, int colour) {
  const display::Palette palette;
  const int top = ui::ComputeMetrics(static_cast<std::int16_t>(p.width()), static_cast<std::int16_t>(p.height()))
                      .textAreaTop;
  int n = 0;
  for (int y = 4; y < top - 4; ++y)
    for (int x = 4; x < p.width() - 4; ++x) n += p.At(x, y) == palette[colour];
  return n;
}
