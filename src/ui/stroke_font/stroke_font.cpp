/*
 * Turns a glyph byte table into points, and text into pen steps in pixels. The constructor packs
 * the points of all glyphs into one array and notes for each slot where its run starts and how
 * long it is; Glyph returns a view into that array, valid only while the font lives. LayOutText
 * places and scales the glyphs along a baseline and an up vector, and LayOutHorizontalText builds
 * such a placement for level text.
 */
#include "ui/stroke_font/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

StrokeFont::StrokeFont() : StrokeFont(BuiltInGlyphTable()) {}

// The first glyph given for a character wins: a repeated header sets slot to -1, and its points
// are skipped. Points beyond the capacity are dropped, and so is an odd last byte. A header
// without points still counts as a glyph, with an empty run.
StrokeFont::StrokeFont(std::span<const std::uint8_t> table) {
  start_.fill(-1);
  int slot = -1;  // the glyph being read; -1 before the first one and inside a repeated one
  int used = 0;
  for (std::size_t i = 0; i + 1 < table.size(); i += 2) {
    const int a = table[i];
    const int b = table[i + 1];
    if (a == 255) break;
    if (b == 255) {
      slot = start_[static_cast<std::size_t>(a)] < 0 ? a : -1;
      if (slot >= 0) start_[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(used);
      continue;
    }
    if (slot < 0 || used == kPointCapacity) continue;
    // The pair (200, 236) is a move to (56, -20), and (60, 70) a line to (60, 70). A y of -1
    // cannot be stored, since its byte 255 marks a header.
    points_[static_cast<std::size_t>(used++)] = {a <= 128, a <= 128 ? a : 256 - a,
                                                 b > 128 ? b - 256 : b};
    ++count_[static_cast<std::size_t>(slot)];
  }
  // Font 1 shares the runs of font 0, so both draw the same shapes.
  std::copy_n(start_.begin(), 256, start_.begin() + 256);
  std::copy_n(count_.begin(), 256, count_.begin() + 256);
}

bool StrokeFont::HasGlyph(int font, std::uint8_t code) const {
  return start_[static_cast<std::size_t>(Slot(font, code))] >= 0;
}

std::span<const GlyphPoint> StrokeFont::Glyph(int font, std::uint8_t code) const {
  const auto slot = static_cast<std::size_t>(Slot(font, code));
  if (start_[slot] < 0) return {};
  return std::span(points_).subspan(static_cast<std::size_t>(start_[slot]),
                                    static_cast<std::size_t>(count_[slot]));
}

namespace {

// How one character is drawn: its origin, the vectors its glyph is scaled along, and whether it
// is too small for strokes.
struct CharacterFrame {
  PixelPoint origin;
  PixelPoint advance;
  PixelPoint up;
  int divisor = kFontUnits;
  bool asDot = false;
};

void AppendGlyph(std::span<const GlyphPoint> glyph, const CharacterFrame& f,
                 std::vector<PenStep>& steps) {
  // Tested before the dot, so a character without points leaves no mark even at the smallest size.
  if (glyph.empty()) return;
  if (f.asDot) {
    steps.push_back({false, f.origin});
    steps.push_back({true, f.origin});
    return;
  }
  for (const GlyphPoint& p : glyph) {
    // Integer division truncates towards zero, the same on both sides of the baseline.
    steps.push_back({p.draw,
                     {f.origin.x + (p.y * f.up.x + p.x * f.advance.x) / f.divisor,
                      f.origin.y + (p.y * f.up.y + p.x * f.advance.y) / f.divisor}});
  }
}

}  // namespace

std::vector<PenStep> LayOutText(const StrokeFont& font, std::string_view text,
                                const TextPlacement& at, int fontNumber, MarkerMode markers) {
  std::vector<PenStep> steps;
  text = text.substr(0, kMaxTextLength);
  const PixelPoint baseline{at.baselineEnd.x - at.origin.x, at.baselineEnd.y - at.origin.y};
  const PixelPoint up{at.upEnd.x - at.origin.x, at.upEnd.y - at.origin.y};
  // The empty text has to leave here, as its length is the divisor below.
  if (text.empty() || (baseline.x == 0 && baseline.y == 0 && up.x == 0 && up.y == 0)) return steps;

  const double n = static_cast<double>(text.size());
  // The steps stay fractional so that rounding does not add up: 3 characters over 100 pixels start
  // at 0, 33 and 67. Hidden markers count in the length but take no step, so such a text ends
  // short of its baseline end.
  const double stepX = baseline.x / n;
  const double stepY = baseline.y / n;
  CharacterFrame frame;
  frame.advance = {static_cast<int>(std::lround(stepX)), static_cast<int>(std::lround(stepY))};
  frame.up = up;
  frame.asDot = (std::abs(frame.advance.x) <= 2 && std::abs(frame.advance.y) <= 2) ||
                 (std::abs(up.x) <= 2 && std::abs(up.y) <= 2);

  double shift = 0;  // along the up vector: -1/4 in a subscript, +3/4 in a superscript
  int k = 0;
  for (const char ch : text) {
    const auto code = static_cast<std::uint8_t>(ch);
    const bool marker = markers != MarkerMode::kLiteral && (code == '\\' || code == '|');
    if (!marker || markers == MarkerMode::kShown) {
      // A shown marker is drawn in the style it ends.
      frame.origin = {at.origin.x + static_cast<int>(std::lround(k * stepX + shift * up.x)),
                      at.origin.y + static_cast<int>(std::lround(k * stepY + shift * up.y))};
      AppendGlyph(font.Glyph(fontNumber, code), frame, steps);
      ++k;
    }
    if (marker) {
      // Either marker ends a running script, whichever one began it. The divisor 100 shrinks a
      // glyph to 70 percent. With an up vector of 10 pixels, a superscript is raised by 7.5 and a
      // subscript lowered by 2.5 before rounding.
      const bool toScript = frame.divisor == kFontUnits;
      frame.divisor = toScript ? 100 : kFontUnits;
      shift = !toScript ? 0.0 : code == '\\' ? -0.25 : 0.75;
    }
  }
  return steps;
}

std::vector<PenStep> LayOutHorizontalText(const StrokeFont& font, std::string_view text,
                                          PixelPoint at, int height, int advance,
                                          MarkerMode markers) {
  // Cut to the same limit as in LayOutText, so that each step comes out as exactly `advance`.
  const int length = static_cast<int>(std::min(text.size(), kMaxTextLength));
  const TextPlacement placement{at, {at.x + advance * length, at.y}, {at.x, at.y - height}};
  return LayOutText(font, text, placement, 0, markers);
}

}  // namespace ui
