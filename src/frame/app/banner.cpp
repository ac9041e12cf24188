/*
 * Composes the start-up picture as a list of text rows and paints it, scaled to the drawing
 * window. Rows lays out blank rows, block letters, headings and shading; DrawBanner then gives
 * each row the same height and paints block rows as solid lines and the others through
 * DrawTextRow. Both ways of painting use the same cell grid, so letters, shading and blocks line
 * up. ShowBanner adds a short wait after the painting.
 */
#include "frame/app/banner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/fixed_width.h"

namespace frame {
namespace {

constexpr int kColumns = 80;
constexpr int kWaitSteps = 8;
constexpr int kWaitStepMs = 10;

// The product name in letters of 6 x 9 cells, a blank column between them.
using Glyph = std::array<std::string_view, 9>;
constexpr Glyph kTe = {"######", "######", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  "};
constexpr Glyph kA = {"  ##  ", " #### ", "##  ##", "##  ##", "######", "######", "##  ##", "##  ##", "##  ##"};
constexpr Glyph kEl = {"  ####", " ## ##", " ## ##", " ## ##", " ## ##", " ## ##", " ## ##", "##  ##", "##  ##"};
constexpr Glyph kSoft = {"##    ", "##    ", "##    ", "##### ", "######", "##  ##", "##  ##", "######", "##### "};
constexpr Glyph kVe = {"##### ", "######", "##  ##", "##### ", "##### ", "##  ##", "##  ##", "######", "##### "};
constexpr Glyph kI = {"##  ##", "##  ##", "##  ##", "## ###", "######", "### ##", "##  ##", "##  ##", "##  ##"};
constexpr Glyph kEn = {"##  ##", "##  ##", "##  ##", "######", "######", "##  ##", "##  ##", "##  ##", "##  ##"};
constexpr Glyph kName[] = {kTe, kA, kEl, kSoft, kVe, kI, kEn, kA};
constexpr int kLetterWidth = 7;

// One of the nine rows, 0 to 8, across all the letters. Eight letters of 7 columns less the last
// gap make 55, so the indent is (80 - 55) / 2 = 12; the width follows kName if letters are added.
std::string BlockRow(std::size_t row) {
  const int width = kLetterWidth * static_cast<int>(std::size(kName)) - 1;
  std::string text(static_cast<std::size_t>((kColumns - width) / 2), ' ');
  for (const Glyph& letter : kName) text += std::string(letter[row]) + ' ';
  return text;
}

struct Row {
  std::string text;
  bool block = false;
};

// Yields 23 rows: 5 blank, 9 of block letters, 2 blank, heading, title, version, a blank, the year
// and 2 blank. DrawBanner takes a row's place from its position in this list, so the blank rows
// are the vertical spacing.
std::vector<Row> Rows(const BannerText& banner) {
  std::vector<Row> rows(5);
  for (std::size_t row = 0; row < std::tuple_size_v<Glyph>; ++row) rows.push_back({BlockRow(row), true});
  rows.resize(rows.size() + 2);
  rows.push_back({std::string("                    СИСТЕМА АВТОМАТИЗИРОВАННОГО ПРОЕКТИРОВАНИЯ"_cp)});
  // Centres the title in the 55 columns of the name: 35 characters get 13 + 10 = 23 spaces. The
  // size in bytes serves as the width because code page 866 has one byte per character. A very
  // long title makes the sum negative, hence the floor of 0 below.
  const int pad = 13 + (55 - static_cast<int>(banner.title.size())) / 2;
  rows.push_back({std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ') + std::string(banner.title)});
  rows.push_back({std::string("    ░░░░░░░░░                     Версия "_cp) + text::FormatReal(banner.version, 3, 1) +
                  std::string("                        ░░░░░░░░░"_cp)});
  rows.emplace_back();
  rows.push_back({"    " + std::string(29, "░"_cp.bytes().front()) + text::FormatInt(banner.year, 4) +
                  std::string("г.░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"_cp)});
  rows.resize(rows.size() + 2);
  return rows;
}

constexpr char kShade = '\xb0';  // "░" in code page 866

// The light shade of a character cell, a quarter of its dots in a staggered grid as the text
// screen's own glyph has them; drawn dot by dot, since the stroke font has no such glyph.
void Shade(display::GraphicsDevice& device, int x, int top, int width, int height) {
  // Even lines light the dots with px % 4 equal to 2, odd lines those with 0. Counting from the
  // screen's origin and not the cell's keeps the grid unbroken where shaded cells meet.
  for (int y = top; y < top + height; ++y)
    for (int px = x; px < x + width; ++px)
      if (px % 4 == (y % 2 == 0 ? 2 : 0)) device.PlotPixel(static_cast<std::int16_t>(px), static_cast<std::int16_t>(y), 15);
}

// A text row: the letters by the stroke font, the shading cells filled whole.
void DrawTextRow(ui::TextScreen& screen, std::string text, int y, int height, int advance) {
  // The text is a copy, so each shading character can be blanked after its cell is drawn, keeping
  // the columns of the letters while the font never gets the character. The cell is 2 * height
  // lines tall and y is its bottom line.
  for (std::size_t c = 0; c < text.size(); ++c) {
    if (text[c] != kShade) continue;
    text[c] = ' ';
    Shade(screen.Device(), 1 + static_cast<int>(c) * advance, y - 2 * height + 1, advance, 2 * height);
  }
  screen.DrawText(text, 1, y, height, advance);
}

}  // namespace

void DrawBanner(ui::TextScreen& screen, const BannerText& banner) {
  display::GraphicsDevice& device = screen.Device();
  screen.ResetScreen(1);
  device.SetColour(15);
  const ui::DrawingWindow& window = screen.Window();
  const int advance = static_cast<int>(std::lround((window.width - 20) / double(kColumns)));
  const int height = static_cast<int>(std::lround(window.height / 50.0));
  int k = 0;
  for (const Row& row : Rows(banner)) {
    const int y = 2 * height * ++k;
    if (!row.block) {
      DrawTextRow(screen, row.text, y, height, advance);
      continue;
    }
    for (std::size_t c = 0; c < row.text.size(); ++c) {
      if (row.text[c] == ' ') continue;
      const int x = 1 + static_cast<int>(c) * advance;
      // A line's body leaves out its end points: one beyond each edge fills the whole cell.
      for (int line = y - 2 * height + 1; line <= y; ++line)
        device.Line(static_cast<std::int16_t>(x - 1), static_cast<std::int16_t>(line),
                    static_cast<std::int16_t>(x + advance), static_cast<std::int16_t>(line));
    }
  }
}

// The key is looked for before each 10 ms pause, so one already waiting ends the wait at once, and
// it stays there for whoever reads next.
void ShowBanner(ui::TextScreen& screen, const BannerText& banner) {
  DrawBanner(screen, banner);
  display::GraphicsDevice& device = screen.Device();
  for (int step = 0; step < kWaitSteps && !device.KeyWaiting(); ++step) device.Delay(kWaitStepMs);
}

}  // namespace frame
