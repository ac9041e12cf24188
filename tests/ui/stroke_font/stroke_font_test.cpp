#include "ui/stroke_font/stroke_font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/code_page.h"

namespace ui {

void PrintTo(const PenStep& s, std::ostream* os) {
  *os << (s.draw ? "draw " : "move ") << s.to.x << ',' << s.to.y;
}

void PrintTo(const GlyphPoint& p, std::ostream* os) {
  *os << (p.draw ? "draw " : "move ") << p.x << ',' << p.y;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kStart = 255;
constexpr std::uint8_t Move(int x) { return static_cast<std::uint8_t>(256 - x); }

std::vector<GlyphPoint> PointsOf(const StrokeFont& font, int fontNumber, std::uint8_t code) {
  const auto glyph = font.Glyph(fontNumber, code);
  return {glyph.begin(), glyph.end()};
}

// --- The built-in table ---

TEST(BuiltInGlyphTable, FitsItsLimitAndIsWellFormed) {
  const auto table = BuiltInGlyphTable();
  ASSERT_LE(table.size(), kGlyphTableLimit);
  ASSERT_EQ(table.size() % 2, 0u);
  ASSERT_GE(table.size(), 4u);
  EXPECT_EQ(table[1], kStart) << "the table must open with a glyph";
  EXPECT_EQ(table[table.size() - 2], 255) << "the end mark must be the last pair";

  std::set<int> defined;
  int glyph = -1;
  bool expectMove = false;
  for (std::size_t i = 0; i + 2 < table.size(); i += 2) {
    EXPECT_NE(table[i], 255) << "end mark before the end, at byte " << i;
    if (table[i + 1] == kStart) {
      glyph = table[i];
      EXPECT_TRUE(defined.insert(glyph).second) << "glyph " << glyph << " twice";
      expectMove = true;
    } else if (expectMove) {
      EXPECT_GT(table[i], 128) << "glyph " << glyph << " starts with a line";
      expectMove = false;
    }
  }
}

std::string RequiredCharacters() {
  std::string codes;
  for (int c = 32; c <= 122; ++c)
    if (c != '\'') codes += static_cast<char>(c);
  codes += '|';
  for (int c = 0x80; c <= 0xAF; ++c) codes += static_cast<char>(c);
  for (int c = 0xE0; c <= 0xEF; ++c) codes += static_cast<char>(c);
  return codes;
}

TEST(BuiltInGlyphTable, CoversTheCharacterSetInBothFonts) {
  const StrokeFont font;
  const std::string required = RequiredCharacters();
  ASSERT_EQ(required.size(), 155u);
  for (const char ch : required) {
    const auto code = static_cast<std::uint8_t>(ch);
    for (int f : {0, 1}) {
      ASSERT_TRUE(font.HasGlyph(f, code)) << "font " << f << " code " << int{code};
      bool draws = false;
      for (const GlyphPoint& p : font.Glyph(f, code)) draws = draws || p.draw;
      EXPECT_EQ(draws, code != ' ') << "code " << int{code};
    }
  }
  for (const std::string_view absent : {"'"_cp, "№"_cp}) {
    const auto code = static_cast<std::uint8_t>(absent[0]);
    EXPECT_FALSE(font.HasGlyph(0, code)) << absent;
    EXPECT_TRUE(font.Glyph(0, code).empty()) << absent;
  }
}

TEST(BuiltInGlyphTable, InkStaysInsideTheCharacterCell) {
  const StrokeFont font;
  for (int code = 0; code < 256; ++code) {
    for (const GlyphPoint& p : font.Glyph(0, static_cast<std::uint8_t>(code))) {
      EXPECT_GE(p.x, kInkLeft) << "code " << code;
      EXPECT_LE(p.x, kInkRight) << "code " << code;
      EXPECT_GE(p.y, kInkBottom) << "code " << code;
      EXPECT_LE(p.y, kInkTop) << "code " << code;
    }
  }
}

// --- Loading ---

TEST(StrokeFontLoading, DecodesMovesLinesAndSignedY) {
  const Bytes table = {'A', kStart, Move(127), 0,   128, 128, 0,   129,
                       5,   254,    Move(2),   127, 255, 0};
  const StrokeFont font(table);
  const std::vector<GlyphPoint> expected = {
      {false, 127, 0}, {true, 128, 128}, {true, 0, -127}, {true, 5, -2}, {false, 2, 127}};
  EXPECT_EQ(PointsOf(font, 0, 'A'), expected);
}

TEST(StrokeFontLoading, FirstDefinitionWinsAndFontOneIsACopy) {
  const Bytes table = {'A', kStart, Move(10), 0,  20, 70, 'B', kStart, 'A', kStart,
                       Move(30), 5, 40, 6,  'C', kStart, Move(50), 1, 255, 255};
  const StrokeFont font(table);
  const std::vector<GlyphPoint> a = {{false, 10, 0}, {true, 20, 70}};
  EXPECT_EQ(PointsOf(font, 0, 'A'), a);
  EXPECT_TRUE(font.HasGlyph(0, 'B'));
  EXPECT_TRUE(font.Glyph(0, 'B').empty());
  // The points of the repeated A belong to nobody, not to B or C.
  EXPECT_EQ(PointsOf(font, 0, 'C'), (std::vector<GlyphPoint>{{false, 50, 1}}));
  for (const std::uint8_t code : {'A', 'B', 'C', 'D'}) {
    EXPECT_EQ(font.HasGlyph(1, code), font.HasGlyph(0, code));
    EXPECT_EQ(PointsOf(font, 1, code), PointsOf(font, 0, code));
  }
}

TEST(StrokeFontLoading, MalformedTablesStayInBounds) {
  // Points before the first glyph, no end mark, an odd last byte.
  const StrokeFont stray(Bytes{10, 10, Move(20), 30, 'X', kStart, 40, 50, 7});
  EXPECT_EQ(PointsOf(stray, 0, 'X'), (std::vector<GlyphPoint>{{true, 40, 50}}));
  EXPECT_EQ(StrokeFont(Bytes{}).Glyph(0, 'X').size(), 0u);

  // More points than the arrays hold: the glyph keeps what fits, the next one is still known.
  Bytes huge = {'L', kStart};
  for (int i = 0; i < StrokeFont::kPointCapacity + 500; ++i) {
    huge.push_back(static_cast<std::uint8_t>(i % 100));
    huge.push_back(1);
  }
  huge.insert(huge.end(), {'M', kStart, Move(10), 10, 255, 255});
  const StrokeFont full(huge);
  EXPECT_EQ(full.Glyph(0, 'L').size(), static_cast<std::size_t>(StrokeFont::kPointCapacity));
  EXPECT_TRUE(full.HasGlyph(0, 'M'));
  EXPECT_TRUE(full.Glyph(0, 'M').empty());
}

// --- Laying text out ---

// A font with known glyphs: "T" with a point below the baseline, "|" and "\" as markers.
StrokeFont TestFont() {
  const Bytes table = {'T', kStart, Move(10), 70, 50, 70, Move(15), 15, 15, 241,  // y -15
                       '|', kStart, Move(30), 0, 30, 70,
                       '\\', kStart, Move(10), 70, 50, 0,
                       ' ', kStart, 255, 255};
  return StrokeFont(Bytes(table));
}

TEST(LayOutText, ScalesHorizontalTextAndTruncatesTowardsZero) {
  const StrokeFont font = TestFont();
  // Height 10 and advance 10: 7 font units a pixel; y grows downwards on the screen.
  const std::vector<PenStep> expected = {
      {false, {101, 40}}, {true, {107, 40}}, {false, {102, 48}}, {true, {102, 52}},
      {false, {111, 40}}, {true, {117, 40}}, {false, {112, 48}}, {true, {112, 52}}};
  EXPECT_EQ(LayOutHorizontalText(font, "TT", {100, 50}, 10, 10), expected);
}

TEST(LayOutText, FollowsTheBaselineAndUpVectors) {
  const StrokeFont font = TestFont();
  // Written upwards: the baseline runs to smaller y, up points to smaller x.
  const TextPlacement upThePage{{0, 0}, {0, -20}, {-14, 0}};
  const std::vector<PenStep> expected = {
      {false, {-14, -1}}, {true, {-14, -7}}, {false, {-3, -2}}, {true, {3, -2}},
      {false, {-14, -11}}, {true, {-14, -17}}, {false, {-3, -12}}, {true, {3, -12}}};
  EXPECT_EQ(LayOutText(font, "TT", upThePage, 0), expected);
}

TEST(LayOutText, MarkersSwitchScriptsByMode) {
  const StrokeFont font = TestFont();
  const TextPlacement at{{0, 100}, {60, 100}, {0, 80}};  // 6 characters of 10 by 20
  const std::string_view text = "T|T|T\\";

  // Hidden: the second T is a superscript in the second cell, at 70 %, raised 3/4 of 20.
  const std::vector<PenStep> hidden = LayOutText(font, text, at, 0, MarkerMode::kHidden);
  ASSERT_EQ(hidden.size(), 12u);
  EXPECT_EQ(hidden[0], (PenStep{false, {1, 80}}));
  EXPECT_EQ(hidden[4], (PenStep{false, {11, 71}}));   // 10 + 10*10/100, 85 - 70*20/100
  EXPECT_EQ(hidden[5], (PenStep{true, {15, 71}}));
  EXPECT_EQ(hidden[8], (PenStep{false, {21, 80}}));   // back on the baseline, third cell

  // Shown: the markers take cells and are drawn in the style they end.
  const std::vector<PenStep> shown = LayOutText(font, text, at, 0, MarkerMode::kShown);
  ASSERT_EQ(shown.size(), 18u);
  EXPECT_EQ(shown[4], (PenStep{false, {14, 100}}));   // the first "|" at full size
  EXPECT_EQ(shown[6], (PenStep{false, {21, 71}}));    // superscript T in the third cell
  EXPECT_EQ(shown[10], (PenStep{false, {33, 85}}));   // the closing "|" still raised
  EXPECT_EQ(shown[16], (PenStep{false, {51, 80}}));   // the last "\" at full size

  // Literal: "|" and "\" are plain characters.
  const std::vector<PenStep> literal = LayOutText(font, text, at, 0, MarkerMode::kLiteral);
  ASSERT_EQ(literal.size(), 18u);
  EXPECT_EQ(literal[6], (PenStep{false, {21, 80}}));

  // A subscript is lowered by a quarter of the up vector; two characters, 30 apart.
  const std::vector<PenStep> sub = LayOutText(font, "\\T", at, 0);
  ASSERT_EQ(sub.size(), 4u);
  EXPECT_EQ(sub[0], (PenStep{false, {3, 91}}));       // 10*30/100, 105 - 70*20/100
}

TEST(LayOutText, TinyTextBecomesDots) {
  const StrokeFont font = TestFont();
  // Two pixels of advance: a dot for each character with ink, nothing for a space.
  const std::vector<PenStep> dots = {
      {false, {10, 5}}, {true, {10, 5}}, {false, {14, 5}}, {true, {14, 5}}};
  EXPECT_EQ(LayOutHorizontalText(font, "T T", {10, 5}, 12, 2), dots);
  // The same when the characters are too low.
  EXPECT_EQ(LayOutHorizontalText(font, "T T", {10, 5}, 2, 2 * 2), (std::vector<PenStep>{
      {false, {10, 5}}, {true, {10, 5}}, {false, {18, 5}}, {true, {18, 5}}}));
}

TEST(LayOutText, DrawsNothingForEmptyOrDegenerateText) {
  const StrokeFont font = TestFont();
  EXPECT_TRUE(LayOutHorizontalText(font, "", {10, 10}, 14, 10).empty());
  EXPECT_TRUE(LayOutText(font, "TT", {{5, 5}, {5, 5}, {5, 5}}, 0).empty());
  // Characters without glyphs still take their cells.
  const std::vector<PenStep> steps = LayOutHorizontalText(font, "xT", {0, 50}, 10, 10);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].to.x, 11);
}

TEST(LayOutText, CutsTextTo255Characters) {
  const StrokeFont font = TestFont();
  const std::vector<PenStep> steps = LayOutHorizontalText(font, std::string(300, 'T'), {0, 50},
                                                          10, 10);
  ASSERT_EQ(steps.size(), 4u * kMaxTextLength);
  EXPECT_EQ(steps.back().to.x, 254 * 10 + 2);
}

}  // namespace
}  // namespace ui
