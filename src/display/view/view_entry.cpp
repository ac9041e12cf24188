/*
 * Parses one settings entry of a drawing file into a ViewEntry without putting it into effect. The
 * stream overload wraps the stream in line tokens and hands over to the token overload, which
 * reads a head line of three numbers and lets the first choose the kind. EntryLines checks the
 * numbers on the way and throws base::FileError at the first bad one, so a caller gets a complete
 * entry or none.
 */
#include "display/view/view_entry.h"

#include <limits>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/number_text.h"

namespace display {
namespace {

constexpr int kLastColour = 15;

// Holds a reference to the tokens and a view of the file name, so both must outlive it.
class EntryLines {
 public:
  EntryLines(base::LineTokens& lines, std::string_view file) : lines_(lines), file_(file) {}

  // The next line as `count` numbers (two or three); the rest of the line is not read.
  std::vector<double> Numbers(int count, const char* what) {
    // Each call moves to a new line first, so numbers beyond `count` on the line before are
    // skipped.
    if (!lines_.NextLine()) Fail(std::string(what) + ", а не конец файла");
    std::vector<double> numbers;
    while (static_cast<int>(numbers.size()) < count) {
      double value = 0;
      if (!base::ParseFinite(lines_.NextToken(), value)) Fail(std::to_string(count) + " числа: " + what);
      numbers.push_back(value);
    }
    return numbers;
  }

  // The range is checked before the cast, since converting a double outside the int16 range is
  // undefined. With 0 to 15, the value 15 passes while 15.5 and 16 throw. The limits themselves
  // must fit an int16.
  std::int16_t Int16(double value, long low, long high, const char* what) {
    if (!base::IsWholeIn(value, static_cast<double>(low), static_cast<double>(high)))
      Fail(std::string(what) + ", целое число от " + std::to_string(low) + " до " +
                               std::to_string(high));
    return static_cast<std::int16_t>(value);
  }

  double Positive(double value, const char* what) {
    // Written as a negated comparison, so that a NaN would be refused along with 0 and negative
    // values.
    if (!(value > 0)) Fail(std::string(what) + " больше 0");
    return value;
  }

  [[noreturn]] void Fail(const std::string& expected) {
    throw base::FileError(std::string(file_), lines_.LineNumber(), "ожидалось: " + expected);
  }

 private:
  base::LineTokens& lines_;
  std::string_view file_;
};

// Colour and level come from the head line and are checked before another line is read, so an
// error in them names the head line. Five lines follow: three matrix rows, the scales with the
// aspect, and the offsets.
ViewSetting ReadView(EntryLines& lines, double colour, double level) {
  ViewSetting s;
  s.colour = lines.Int16(colour, 0, kLastColour, "цвет рисования");
  s.level = lines.Int16(level, std::numeric_limits<std::int16_t>::min(),
                        std::numeric_limits<std::int16_t>::max(), "уровень");
  for (Vec3& row : s.matrix) {
    const std::vector<double> r = lines.Numbers(3, "строка матрицы вида");
    row = {r[0], r[1], r[2]};
  }
  const std::vector<double> scales = lines.Numbers(3, "масштаб x, масштаб y и отношение сторон");
  s.scaleX = lines.Positive(scales[0], "масштаб x");
  s.scaleY = lines.Positive(scales[1], "масштаб y");
  s.aspect = lines.Positive(scales[2], "отношение сторон");
  const std::vector<double> offsets = lines.Numbers(2, "сдвиг x и сдвиг y");
  s.offX = offsets[0];
  s.offY = offsets[1];
  return s;
}

}  // namespace

ViewEntry ParseViewEntry(std::istream& in, std::string_view fileName, int& line) {
  base::LineTokens tokens(in, kDrawingBlanks, line);
  // The lines read count also when the entry is refused.
  struct CountBack {
    int& line;
    const base::LineTokens& tokens;
    // Runs on return and while an exception unwinds. It is declared after `tokens` and so
    // destroyed before it, which keeps the reference valid here.
    ~CountBack() { line = tokens.LineNumber(); }
  } countBack{line, tokens};
  return ParseViewEntry(tokens, fileName);
}

ViewEntry ParseViewEntry(base::LineTokens& tokens, std::string_view fileName) {
  EntryLines lines(tokens, fileName);
  // All three numbers must be there even when the kind has no use for them: \"1 3 0\" gives
  // numbering option 3, and the 0 is read but not used.
  const std::vector<double> head = lines.Numbers(3, "вид настройки и два значения");
  switch (lines.Int16(head[0], 0, 2, "вид настройки")) {
    case 0: return ReadView(lines, head[1], head[2]);
    case 1:
      return NumberingSetting{lines.Int16(head[1], std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max(),
                                          "способ нумерации")};
    // Only kind 2 gets here, as Int16 has refused everything outside 0 to 2.
    default: {
      const std::vector<double> steps = lines.Numbers(2, "шаг сетки и шаг курсора");
      return GridSetting{steps[0], steps[1]};
    }
  }
}

}  // namespace display
