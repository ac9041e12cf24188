/*
 * Splits DXF text into pairs of code and value and converts values to numbers. Next takes two
 * lines through ReadLine, which keeps the line count that refusals report. Values are views into
 * the text, so it must outlive the pairs.
 */
#include "exchange/dxf_pairs.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/file_error.h"

namespace exchange {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ParseReal(std::string_view s, double& value) {
  s = Trimmed(s);
  // from_chars does not accept a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must fill the whole text, so "1.5x" fails; from_chars also reads "inf" and "nan",
  // which isfinite turns away.
  return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

}  // namespace

void RefuseDxf(long line, const std::string& expected) {
  throw base::FileError({}, static_cast<int>(line), expected);
}

bool DxfPairs::ReadLine(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  const char* begin = text_.data() + at_;
  const void* found = std::memchr(begin, '\n', text_.size() - at_);
  const std::size_t length = found ? static_cast<std::size_t>(static_cast<const char*>(found) - begin) : text_.size() - at_;
  line = std::string_view(begin, length);
  // The last line may lack a line feed, and then there is none to step over.
  at_ += length + (found ? 1 : 0);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++line_;
  // A file of CR alone reads as one line: its line ends are told, not its first group code.
  if (line.find('\r') != std::string_view::npos) RefuseDxf(line_, "концы строк не CR LF и не LF");
  return true;
}

bool DxfPairs::Next(DxfPair& pair) {
  // One pair can be held at a time, and giving it again leaves line_ as it was.
  if (holding_) {
    holding_ = false;
    pair = held_;
    return true;
  }
  std::string_view code;
  // The text may end here, before a code; ending before the value is refused below.
  if (!ReadLine(code)) return false;
  pair.line = line_;
  code = Trimmed(code);
  int value = 0;
  const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
  if (code.empty() || ec != std::errc() || end != code.data() + code.size())
    RefuseDxf(line_, "ожидался код группы");
  pair.code = value;
  // A failed ReadLine does not count a line, so the missing value's line is line_ + 1.
  if (!ReadLine(pair.value)) RefuseDxf(line_ + 1, "нет значения группы " + std::to_string(value));
  return true;
}

double DxfReal(const DxfPair& pair) {
  double value = 0;
  if (!ParseReal(pair.value, value)) RefuseDxf(pair.line + 1, "ожидалось число в группе " + std::to_string(pair.code));
  // The drawing keeps 4-byte reals: a larger value would become an infinity there.
  if (std::fabs(value) > FLT_MAX)
    RefuseDxf(pair.line + 1, "число в группе " + std::to_string(pair.code) + " вне пределов одинарной точности");
  return value;
}

long DxfInteger(const DxfPair& pair) {
  const double value = std::round(DxfReal(pair));
  constexpr double kLimit = 2147483647.0;
  // Limited before the cast, as converting a double outside the range of long is undefined; 1e12
  // gives 2147483647.
  return static_cast<long>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

}  // namespace exchange
