/*
 * Builds and saves a one-bar plane cantilever, and measures in a picture how many pixel rows a
 * colour lies from the bar's row.
 */
#include "cantilever_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "display/device/palette.h"
#include "frame/app/scheme_edits.h"
#include "frame/model/model_file.h"
#include "ui/screen_metrics.h"

namespace programs::testing {

void WriteCantilever(const std::filesystem::path& file) {
  frame::FrameModel m(frame::kPlaneFrame);
  m.NewScheme(21000);
  frame::AppendNode(m, {0, 0, 0});
  frame::AppendNode(m, {600, 0, 0});
  frame::AppendBar(m, 1, 2, {100, 0, 20000, 0});
  for (int d = 1; d <= 3; ++d) frame::AppendSupport(m, 1, d);
  const float pull[] = {10, -20, 0};
  frame::SetNodeLoads(m, 2, pull);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(file, m, "CANTILEVER", message)) << message;
}

int ReachFromTheBar(const platform::Framebuffer& p, int colour) {
  const display::Palette palette;
  const int top = ui::ComputeMetrics(static_cast<std::int16_t>(p.width()), static_cast<std::int16_t>(p.height()))
                      .textAreaTop;
  // Counts the pixels of palette entry c in row y, over the middle fifth of the width: columns 400
  // to 599 of 1000.
  const auto inBand = [&](int y, int c) {
    int n = 0;
    for (int x = p.width() * 2 / 5; x < p.width() * 3 / 5; ++x) n += p.At(x, y) == palette[c];
    return n;
  };
  int bar = 0;
  for (int y = 4; y < top - 4; ++y)
    if (inBand(y, 15) > inBand(bar, 15)) bar = y;
  // The farther side counts: with the bar at row 300 and the colour at rows 290 and 325, the reach
  // is 25. A colour not found gives 0.
  int reach = 0;
  for (int y = 4; y < top - 4; ++y)
    if (inBand(y, colour) > 0) reach = std::max(reach, std::abs(y - bar));
  return reach;
}

}  // namespace programs::testing
