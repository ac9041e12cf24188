#pragma once
// Settings entries of drawing files: text lines of blank-separated numbers after the entry's
// line 0. The first line a, b, c says what follows:
//   a = 0: the view, with the drawing colour b and the level c (b = 0: also saved view c);
//          three lines of the matrix rows, scale x, scale y and aspect, offsets x and y;
//   a = 1: the numbering option b of the drawing file;
//   a = 2: a line with the grid step and the cursor step.

#include <cstdint>
#include <istream>
#include <string_view>
#include <variant>

#include "base/line_tokens.h"
#include "display/view/view_math.h"

namespace display {

// The blanks between the numbers of drawing files: a CR of its own is one too.
inline constexpr std::string_view kDrawingBlanks = " \t\r";

struct ViewSetting {
  std::int16_t colour = 0;
  std::int16_t level = 0;
  Matrix3 matrix = kIdentity;
  double scaleX = 1;
  double scaleY = 1;
  double aspect = 1;
  double offX = 0;
  double offY = 0;
};

struct NumberingSetting {
  std::int16_t option = 0;
};

struct GridSetting {
  double gridStep = 0;
  double cursorStep = 0;
};

using ViewEntry = std::variant<ViewSetting, NumberingSetting, GridSetting>;

// Reads one entry; `line` counts the lines of the file read so far. A missing or malformed
// number, an unknown kind, a colour outside 0..15, a scale or aspect that is not a positive
// number throw base::FileError with the file, the line and what was expected.
ViewEntry ParseViewEntry(base::LineTokens& lines, std::string_view fileName);
// The same from a stream of which `line` lines were read, counting on.
ViewEntry ParseViewEntry(std::istream& in, std::string_view fileName, int& line);

}  // namespace display
