#pragma once
// Pen-plot paths of one shape: lines of the dark colours dashed, thick lines drawn as passes
// offset to both sides, one-point sections as diamonds and labels in the stroke font.

#include <array>
#include <span>
#include <string_view>

#include "display/geometry/plane_lines.h"
#include "objects/pen_settings.h"
#include "ui/stroke_font/stroke_font.h"

namespace objects {

// Drawn and blank stretches of a dashed line, in view units.
inline constexpr std::array<float, 2> kDashPattern = {4, 2};
// Pens below this one plot dashed lines.
inline constexpr int kFirstSolidPen = 8;

class PenPlot {
 public:
  PenPlot(const PlotPointHook& plot, const PenSettings& settings, int pen)
      : plot_(plot), settings_(settings), pen_(pen) {}

  // A polyline, or with `pieces` separate lines between points 1-2, 3-4, ... (a last odd
  // point is left out). Pieces are never thickened.
  void Polyline(std::span<const display::PlanePoint> points, bool pieces) const;
  // The diamond of half size `marker_size` around the point.
  void Diamond(display::PlanePoint at) const;
  // The text along the baseline p1-p2, with p3 - p1 the height of a character; "\" and "|"
  // switch to a lowered or raised smaller script and back.
  void Label(const ui::StrokeFont& font, int fontNumber, std::string_view text,
             display::PlanePoint p1, display::PlanePoint p2, display::PlanePoint p3) const;

 private:
  void Point(display::PlanePoint p, int pen) const { plot_(p.x, p.y, pen); }

  const PlotPointHook& plot_;
  const PenSettings& settings_;
  int pen_;
};

}  // namespace objects
