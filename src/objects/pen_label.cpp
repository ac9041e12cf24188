/*
 * Draws text as pen strokes by mapping each glyph point into the frame of one advance and one
 * character height, then sending it to the plot hook. The state carried along the text is the
 * script size, its shift and the last point reached. Strokes are single or, with extra passes,
 * repeated on both sides.
 */
#include <cmath>

#include "objects/pen_plot.h"

namespace objects {
namespace {

using display::PlanePoint;

struct Planar {
  double x = 0, y = 0;
};

Planar operator+(Planar a, Planar b) { return {a.x + b.x, a.y + b.y}; }
Planar operator-(Planar a, Planar b) { return {a.x - b.x, a.y - b.y}; }
Planar operator*(double k, Planar a) { return {k * a.x, k * a.y}; }

Planar Of(PlanePoint p) { return {p.x, p.y}; }

// Glyphs are 70 units to the advance and the character height; a script character is 100.
constexpr double kFullSize = ui::kFontUnits;
constexpr double kScriptSize = 100;
constexpr double kSubscriptShift = -0.25;
constexpr double kSuperscriptShift = 0.75;

}  // namespace

void PenPlot::Label(const ui::StrokeFont& font, int fontNumber, std::string_view text, PlanePoint p1,
                    PlanePoint p2, PlanePoint p3) const {
  if (text.empty()) return;
  const Planar origin = Of(p1);
  const Planar up = Of(p3) - origin;
  const Planar advance = (1.0 / static_cast<double>(text.size())) * (Of(p2) - origin);
  const int passes = settings_.Thickness(pen_);
  const auto point = [this](Planar p, int pen) { plot_(p.x, p.y, pen); };

  double size = kFullSize;
  Planar shift;
  Planar previous = origin;
  int drawn = 0;
  for (const char ch : text) {
    if (ch == '\\' || ch == '|') {
      // Either mark ends a script, whichever one began it.
      const bool toScript = size == kFullSize;
      size = toScript ? kScriptSize : kFullSize;
      shift = toScript ? (ch == '\\' ? kSubscriptShift : kSuperscriptShift) * up : Planar{};
      continue;
    }
    const Planar cell = origin + static_cast<double>(drawn++) * advance + shift;
    // The cast keeps bytes above 127 from becoming negative.
    for (const ui::GlyphPoint& g : font.Glyph(fontNumber, static_cast<std::uint8_t>(ch))) {
      // A glyph x of 35 is half an advance at full size and 0.35 of it in a script, while the
      // cells stay a full advance apart.
      const Planar at = cell + (1 / size) * (g.x * advance + g.y * up);
      if (passes <= 0) {
        point(at, g.draw ? 0 : pen_);
      } else if (g.draw) {
        // Each stroke first lifts to its own start, because the passes of the one before left the
        // pen beside the line.
        point(previous, pen_);
        point(at, 0);
        const Planar stroke = at - previous;
        const double length = std::hypot(stroke.x, stroke.y);
        // A stroke without length gets a zero normal instead of a division by zero.
        const Planar normal = length > 0 ? Planar{-stroke.y / length, stroke.x / length} : Planar{};
        for (int pass = 1; pass <= passes; ++pass) {
          const Planar side = static_cast<double>(pass * settings_.passOffset) * normal;
          point(previous + side, pen_);
          point(at + side, 0);
          point(previous - side, pen_);
          point(at - side, 0);
        }
      }
      previous = at;
    }
  }
}

}  // namespace objects
