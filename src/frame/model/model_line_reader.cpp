#include "frame/model/model_line_reader.h"

#include <cstdint>
#include <new>

#include "base/code_page.h"
#include "frame/model/number_text.h"

namespace frame {
namespace {

constexpr std::size_t kShownToken = 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Quoted(std::string_view token) {
  // Quotes the code page has, so that the screen shows them too.
  return "\"" + text::Cp866ToUtf8(token.substr(0, kShownToken)) + "\"";
}

std::string RangeText(long long min, long long max) {
  if (min <= INT32_MIN) return " не больше " + std::to_string(max);
  return " от " + std::to_string(min) + " до " + std::to_string(max);
}

}  // namespace

std::string LineReader::Title() {
  if (!NextLine()) Fail(1, "ожидалась строка заголовка, а файл пуст");
  return line_.substr(0, kMaxTitleLength);
}

void LineReader::Header(std::string_view /*text*/) {
  what_ = nullptr;
  if (!NextLine()) Fail(lineNumber_ + 1, "ожидалась строка заголовка раздела, а файл кончился");
}

void LineReader::BeginLine(const char* what, int item) {
  what_ = what;
  item_ = item;
  if (!NextLine()) Fail(lineNumber_ + 1, "ожидалась строка, а файл кончился");
}

bool LineReader::NextDataLine(const char* what) {
  what_ = what;
  item_ = 0;
  while (NextLine())
    if (line_.find_first_not_of(" \t") != std::string::npos) return true;
  return false;
}

void LineReader::Equation(std::int32_t& equation, int dofPerNode) {
  // A negative node's equation is written back as another node and direction, or none.
  const std::int64_t node = ReadInteger(0, INT32_MAX, "узел");
  // Another direction would name a freedom of another node.
  const std::int64_t direction = ReadInteger(1, dofPerNode, "направление");
  const std::int64_t e = dofPerNode * node + direction - dofPerNode;
  if (e < INT32_MIN || e > INT32_MAX)
    FailHere("узел " + std::to_string(node) + " дает уравнение " + std::to_string(e) +
             ", а ожидалось" + RangeText(INT32_MIN, INT32_MAX));
  equation = static_cast<std::int32_t>(e);
}

void LineReader::Declared(FrameModel& model, long double leastBytes) {
  // A line that ran to the end of the file leaves nothing after it; the stream then tells no
  // position, and only a stream that cannot seek leaves the rest unknown.
  std::streamoff left = -1;
  if (in_.eof()) {
    left = 0;
  } else if (const std::streampos here = in_.tellg(); here >= 0) {
    in_.seekg(0, std::ios::end);
    const std::streampos end = in_.tellg();
    in_.seekg(here);
    if (end >= here) left = end - here;
  }
  if (left >= 0 && leastBytes > static_cast<long double>(left))
    FailHere("объявленные количества требуют не меньше " + std::to_string(static_cast<long long>(leastBytes)) +
             " байт после этой строки, а в файле их " + std::to_string(static_cast<long long>(left)));
  try {
    model.Reserve(model.nn, model.nb, model.np, model.ns, model.nlc, model.nm);
  } catch (const std::bad_alloc&) {
    FailHere("для объявленных количеств не хватает памяти");
  }
}

int LineReader::TextAfterModel() {
  // Blanks and the end-of-file mark of old editors are no text.
  const auto blank = [](const std::string& s) { return s.find_first_not_of(" \t\x1a") == std::string::npos; };
  bool closing = true;  // the first line may be the closing line
  while (NextLine()) {
    const bool equals = !line_.empty() && line_.find_first_not_of('=') == std::string::npos;
    if (!blank(line_) && !(closing && equals)) return lineNumber_;
    closing = closing && blank(line_);
  }
  return 0;
}

// Lines end with LF, CR LF accepted; the line number counts every line read.
bool LineReader::NextLine() {
  if (!std::getline(in_, line_)) {
    if (in_.bad()) Fail(lineNumber_ + 1, "файл не читается");
    return false;
  }
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  ++lineNumber_;
  // Lines of a file with CR alone read as one: refused, not taken as a short file.
  if (line_.find('\r') != std::string::npos) Fail(lineNumber_, "концы строк не CR LF и не LF");
  position_ = 0;
  return true;
}

std::string_view LineReader::NextToken() {
  while (position_ < line_.size() && IsBlank(line_[position_])) ++position_;
  const std::size_t start = position_;
  while (position_ < line_.size() && !IsBlank(line_[position_])) ++position_;
  return std::string_view(line_).substr(start, position_ - start);
}

// The messages are put together only on failure: reading spent more time on them than on the
// numbers.
std::int64_t LineReader::ReadInteger(long long min, long long max, const char* name) {
  const auto expected = [name] { return std::string("ожидалось целое число (") + name + ")"; };
  const std::string_view token = NextToken();
  if (token.empty()) FailHere(expected() + ", а строка кончилась");
  std::int64_t value = 0;
  const NumberStatus status = ParseInteger(token, value);
  if (status == NumberStatus::NotANumber) FailHere(expected() + ", а не " + Quoted(token));
  if (status == NumberStatus::OutOfRange || value < min || value > max)
    FailHere(expected() + RangeText(min, max) + ", а не " + Quoted(token));
  return value;
}

float LineReader::ReadReal(const char* name) {
  const auto expected = [name] { return std::string("ожидалось число (") + name + ")"; };
  const std::string_view token = NextToken();
  if (token.empty()) FailHere(expected() + ", а строка кончилась");
  float value = 0;
  const NumberStatus status = ParseReal(token, value);
  if (status == NumberStatus::NotANumber) FailHere(expected() + ", а не " + Quoted(token));
  if (status == NumberStatus::OutOfRange)
    FailHere(expected() + " в пределах одинарной точности, а не " + Quoted(token));
  return value;
}

void LineReader::Fail(int line, const std::string& message) const {
  if (!what_) throw base::FileError(fileName_, line, message);
  const std::string context = item_ > 0 ? what_ + (" " + std::to_string(item_)) : what_;
  throw base::FileError(fileName_, line, context + ": " + message);
}

}  // namespace frame
