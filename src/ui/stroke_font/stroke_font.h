#pragma once
// The system's vector stroke font: every menu, message and drawing label is drawn with it.
//
// Glyphs are in font units: 70 units are one character advance and the capital height. y grows
// upwards from the baseline (y = 0); descenders reach below it. The glyph table is a byte
// sequence: (c, 255) starts the glyph of code page 866 character c, each following pair (x, y)
// is a point (x <= 128: line to (x, y); x > 128: move to (256 - x, y); y above 128 means
// y - 256), and a pair starting with 255 ends the table.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr int kFontUnits = 70;

// Where the built-in glyphs put ink, in font units. Keeping x inside one advance means a
// character never touches its neighbours; the descent fits the gap between text rows.
inline constexpr int kInkLeft = 8;
inline constexpr int kInkRight = 60;
inline constexpr int kInkBottom = -20;
inline constexpr int kInkTop = 70;
static_assert(kInkLeft >= 0 && kInkRight < kFontUnits);

inline constexpr std::size_t kGlyphTableLimit = 2562;  // bytes

// The built-in table, in the byte layout above.
std::span<const std::uint8_t> BuiltInGlyphTable();

struct GlyphPoint {
  bool draw = false;  // false: the pen moves there
  int x = 0;
  int y = 0;
  friend bool operator==(const GlyphPoint&, const GlyphPoint&) = default;
};

class StrokeFont {
 public:
  static constexpr int kPointCapacity = 4001;
  static constexpr int kSlots = 512;  // codes 0..255 of font 0, then the same of font 1

  StrokeFont();  // the built-in table
  // Loads any table; a malformed one loses what does not fit but never overruns.
  explicit StrokeFont(std::span<const std::uint8_t> table);

  // Font 1 selects the second font; any other number the first.
  bool HasGlyph(int font, std::uint8_t code) const;
  // Empty for a character without a glyph.
  std::span<const GlyphPoint> Glyph(int font, std::uint8_t code) const;

 private:
  static int Slot(int font, std::uint8_t code) { return font == 1 ? code + 256 : code; }

  std::array<GlyphPoint, kPointCapacity> points_{};
  std::array<std::int16_t, kSlots> count_{};
  std::array<std::int16_t, kSlots> start_{};  // -1: no glyph
};

// --- Laying text out as pen steps, without a device ---

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// One pen operation: a move also draws its pixel, a draw is a line from the pen to `to`.
struct PenStep {
  bool draw = false;
  PixelPoint to;
  friend bool operator==(const PenStep&, const PenStep&) = default;
};

// kHidden: "\" and "|" switch sub- and superscript and are not drawn; kShown: they switch and
// are drawn too (while text is typed); kLiteral: they are ordinary characters.
enum class MarkerMode { kHidden, kShown, kLiteral };

struct TextPlacement {
  PixelPoint origin;        // baseline-left corner of the first character
  PixelPoint baselineEnd;  // end of the baseline of the whole text
  PixelPoint upEnd;        // top of the first character: origin + up vector
};

inline constexpr std::size_t kMaxTextLength = 255;

// The pen steps that draw `text` (code page 866) along the placement, in pixels.
std::vector<PenStep> LayOutText(const StrokeFont& font, std::string_view text,
                                const TextPlacement& at, int fontNumber,
                                MarkerMode markers = MarkerMode::kHidden);

// Horizontal text in font 0 with the first baseline-left corner at `at`; y grows downwards.
std::vector<PenStep> LayOutHorizontalText(const StrokeFont& font, std::string_view text,
                                          PixelPoint at, int height, int advance,
                                          MarkerMode markers = MarkerMode::kHidden);

}  // namespace ui
