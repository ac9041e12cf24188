#include "display/view/view_entry.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/file_error.h"

namespace display {
namespace {

constexpr int kLastColour = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

class EntryLines {
 public:
  EntryLines(std::istream& in, std::string_view file, int& line)
      : in_(in), file_(file), line_(line) {}

  // The next line as `count` numbers (two or three).
  std::vector<double> Numbers(int count, const char* what) {
    std::string text;
    if (!std::getline(in_, text))
      Fail(std::string(what) + ", а не конец файла");
    ++line_;
    std::vector<double> numbers;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (static_cast<int>(numbers.size()) < count) {
      while (p < end && IsBlank(*p)) ++p;
      if (p < end && *p == '+') ++p;  // from_chars takes no plus sign
      double value = 0;
      const auto [next, error] = std::from_chars(p, end, value);
      if (p == end || error != std::errc() || !std::isfinite(value) ||
          (next < end && !IsBlank(*next)))
        Fail(std::to_string(count) + " числа: " + what);
      numbers.push_back(value);
      p = next;
    }
    return numbers;
  }

  std::int16_t Int16(double value, long low, long high, const char* what) {
    if (value != std::floor(value) || value < low || value > high)
      Fail(std::string(what) + ", целое число от " + std::to_string(low) + " до " +
                               std::to_string(high));
    return static_cast<std::int16_t>(value);
  }

  double Positive(double value, const char* what) {
    if (!(value > 0)) Fail(std::string(what) + " больше 0");
    return value;
  }

  [[noreturn]] void Fail(const std::string& expected) {
    throw base::FileError(std::string(file_), line_, "ожидалось: " + expected);
  }

 private:
  std::istream& in_;
  std::string_view file_;
  int& line_;
};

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
  s.scale_x = lines.Positive(scales[0], "масштаб x");
  s.scale_y = lines.Positive(scales[1], "масштаб y");
  s.aspect = lines.Positive(scales[2], "отношение сторон");
  const std::vector<double> offsets = lines.Numbers(2, "сдвиг x и сдвиг y");
  s.off_x = offsets[0];
  s.off_y = offsets[1];
  return s;
}

}  // namespace

ViewEntry ParseViewEntry(std::istream& in, std::string_view file_name, int& line) {
  EntryLines lines(in, file_name, line);
  const std::vector<double> head = lines.Numbers(3, "вид настройки и два значения");
  switch (lines.Int16(head[0], 0, 2, "вид настройки")) {
    case 0: return ReadView(lines, head[1], head[2]);
    case 1:
      return NumberingSetting{lines.Int16(head[1], std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max(),
                                          "способ нумерации")};
    default: {
      const std::vector<double> steps = lines.Numbers(2, "шаг сетки и шаг курсора");
      return GridSetting{steps[0], steps[1]};
    }
  }
}

}  // namespace display
