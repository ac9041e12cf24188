#pragma once
// How shapes are plotted: extra passes that thicken the lines of each colour, how far apart
// the passes lie, and the pen the next shape is plotted with. They stay for the whole run.

#include <array>
#include <cstdint>
#include <functional>

namespace objects {

inline constexpr int kPenCount = 16;

struct PenSettings {
  // Extra passes on each side of a plotted line, per colour.
  std::array<std::int16_t, kPenCount> thickness{};
  float passOffset = 0.25f;  // view units between passes
  float markerSize = 1;      // half the diamond that stands for a one-point section
  int currentPen = 15;
  // The pen of shapes in colour 0, the background: 0 leaves them out (pen 0 means "draw on");
  // the plot-file writers give them a pen of their own while they write.
  int backgroundPen = 0;

  int Thickness(int pen) const { return pen >= 0 && pen < kPenCount ? thickness[static_cast<std::size_t>(pen)] : 0; }
};

// Receives every plot point in view coordinates: pen > 0 lifts the pen, selects pen `pen` and
// moves to (u, v); pen 0 draws a line to (u, v).
using PlotPointHook = std::function<void(double u, double v, int pen)>;

}  // namespace objects
