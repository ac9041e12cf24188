#include "frame/model/model_line_reader.h"

#include <cstdint>
#include <new>

#include "base/code_page.h"
#include "base/number_text.h"

namespace frame {
namespace {

constexpr std::size_t kShownToken = 20;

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
  return tokens_.Text().substr(0, kMaxTitleLength);
}

void LineReader::Header(std::string_view /*text*/) {
  what_ = nullptr;
  if (!NextLine()) Fail(tokens_.LineNumber() + 1, "ожидалась строка заголовка раздела, а файл кончился");
}

void LineReader::BeginLine(const char* what, int item) {
  what_ = what;
  item_ = item;
  if (!NextLine()) Fail(tokens_.LineNumber() + 1, "ожидалась строка, а файл кончился");
}

bool LineReader::NextDataLine(const char* what) {
  what_ = what;
  item_ = 0;
  while (NextLine())
    if (tokens_.HasText()) return true;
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
    const std::string& line = tokens_.Text();
    const bool equals = !line.empty() && line.find_first_not_of('=') == std::string::npos;
    if (!blank(line) && !(closing && equals)) return tokens_.LineNumber();
    closing = closing && blank(line);
  }
  return 0;
}

bool LineReader::NextLine() {
  if (!tokens_.NextLine()) {
    if (tokens_.Unreadable()) Fail(tokens_.LineNumber() + 1, "файл не читается");
    return false;
  }
  // Lines of a file with CR alone read as one: refused, not taken as a short file.
  if (tokens_.HasLoneCr()) Fail(tokens_.LineNumber(), "концы строк не CR LF и не LF");
  return true;
}

// The messages are put together only on failure: reading spent more time on them than on the
// numbers.
std::int64_t LineReader::ReadInteger(long long min, long long max, const char* name) {
  const auto expected = [name] { return std::string("ожидалось целое число (") + name + ")"; };
  const std::string_view token = tokens_.NextToken();
  if (token.empty()) FailHere(expected() + ", а строка кончилась");
  std::int64_t value = 0;
  const base::NumberStatus status = base::ParseInteger(token, value);
  if (status == base::NumberStatus::NotANumber) FailHere(expected() + ", а не " + Quoted(token));
  if (status == base::NumberStatus::OutOfRange || value < min || value > max)
    FailHere(expected() + RangeText(min, max) + ", а не " + Quoted(token));
  return value;
}

float LineReader::ReadReal(const char* name) {
  const auto expected = [name] { return std::string("ожидалось число (") + name + ")"; };
  const std::string_view token = tokens_.NextToken();
  if (token.empty()) FailHere(expected() + ", а строка кончилась");
  float value = 0;
  const base::NumberStatus status = base::ParseReal(token, value);
  if (status == base::NumberStatus::NotANumber) FailHere(expected() + ", а не " + Quoted(token));
  if (status == base::NumberStatus::OutOfRange)
    FailHere(expected() + " в пределах одинарной точности, а не " + Quoted(token));
  return value;
}

void LineReader::Fail(int line, const std::string& message) const {
  if (!what_) throw base::FileError(fileName_, line, message);
  const std::string context = item_ > 0 ? what_ + (" " + std::to_string(item_)) : what_;
  throw base::FileError(fileName_, line, context + ": " + message);
}

}  // namespace frame
