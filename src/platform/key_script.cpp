/*
 * Reads a script line by line into steps, skipping blank lines and comments. Each remaining line
 * goes to a LineParser, which picks the command by its first word and fills the fields that belong
 * to it. All failures leave as base::FileError, so a caller gets either a complete script or none.
 * Most commands split their arguments into words, but "text" takes the rest of its line untouched.
 */
#include "platform/key_script.h"

#include <fstream>
#include <sstream>

#include "base/code_page.h"
#include "platform/key_names.h"
#include "platform/number_text.h"

namespace platform {
namespace {

constexpr int kLongestPause = 60000;
// The largest value of the 16-bit event coordinates, so the casts in Mouse() lose nothing.
constexpr int kLargestCoordinate = 32767;

// The words are views into text and last only as long as it does. Runs of blanks count as one
// separator, and a text of blanks gives an empty list.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (true) {
    i = text.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) return words;
    // At the last word the search returns npos, which min() turns into the end of the text.
    const std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
    words.push_back(text.substr(i, end - i));
    i = end;
  }
}

class LineParser {
 public:
  // The source is kept as a view; ParseKeyScript uses each parser only within one expression,
  // while its own source argument is alive.
  LineParser(std::string_view source, int line) : source_(source), line_(line) {}

  // The step of one line that is neither blank nor a comment.
  ScriptStep Parse(std::string_view text) {
    ScriptStep step;
    step.line = line_;
    const std::size_t start = text.find_first_not_of(" \t");
    const std::size_t commandEnd = std::min(text.find_first_of(" \t", start), text.size());
    const std::string_view command = text.substr(start, commandEnd - start);
    if (command == "text") {
      // Exactly one separator is skipped and later blanks are typed: "text" followed by two spaces
      // and "a" types a space and an "a". With nothing after the separator the line is refused.
      if (commandEnd + 1 >= text.size()) Fail("'text' needs the characters to type after one space");
      Typed(text.substr(commandEnd + 1), step);
      return step;
    }
    const std::vector<std::string_view> words = Words(text.substr(commandEnd));
    if (command == "key") {
      Keys(words, step);
    } else if (command == "mouse") {
      Mouse(words, step);
    } else if (command == "close") {
      if (words.size() != 1 || (words[0] != "yes" && words[0] != "no"))
        Fail("'close' needs the answer to the closing question: yes or no");
      // The answer travels with the Close event in the same step, so it is at hand when the
      // program asks its closing question.
      step.closeAnswer = words[0] == "yes";
      step.events.push_back({.kind = WindowEvent::Kind::Close});
    } else if (command == "wait") {
      // A wrong number of words and a bad number both end as nullopt and share one message.
      const auto ms = words.size() == 1 ? ParseBoundedInt(words[0], 0, kLongestPause) : std::nullopt;
      if (!ms) Fail("'wait' needs milliseconds from 0 to " + std::to_string(kLongestPause));
      step.kind = ScriptStep::Kind::Pause;
      step.milliseconds = *ms;
    } else if (command == "screenshot") {
      if (words.size() != 1) Fail("'screenshot' needs one file name (no blanks)");
      step.kind = ScriptStep::Kind::Screenshot;
      step.file = std::string(words[0]);
    } else if (command == "resize") {
      const auto size = words.size() == 1 ? ParseSize(words[0]) : std::nullopt;
      if (!size) Fail("'resize' needs the client size as WxH, e.g. 800x600");
      step.kind = ScriptStep::Kind::Resize;
      step.size = *size;
    } else {
      Fail("unknown command '" + std::string(command) +
           "' (expected text, key, mouse, wait, screenshot, resize or close)");
    }
    return step;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw base::FileError(std::string(source_), line_, what);
  }

  void Typed(std::string_view utf8, ScriptStep& step) const {
    for (std::size_t i = 0; i < utf8.size();) {
      // DecodeUtf8 moves i forward. U+FFFD stands for malformed input here, so that character
      // itself can't be typed either.
      const char32_t cp = text::DecodeUtf8(utf8, i);
      const int byte = cp == 0xFFFD ? -1 : text::ByteOf(cp, text::kCp866Upper);
      if (byte < 0) Fail("a character of the text is not in code page 866 (or not UTF-8)");
      step.events.push_back(
          {.kind = WindowEvent::Kind::Character, .code = static_cast<std::uint8_t>(byte)});
    }
  }

  void Keys(const std::vector<std::string_view>& names, ScriptStep& step) const {
    if (names.empty()) Fail("'key' needs at least one key name");
    for (std::string_view name : names) {
      auto event = KeyEventOf(name);
      // One bad name rejects the whole line, even if the names before it were good.
      if (const std::string* why = std::get_if<std::string>(&event)) Fail(*why);
      step.events.push_back(std::get<WindowEvent>(event));
    }
  }

  void Mouse(const std::vector<std::string_view>& words, ScriptStep& step) const {
    const auto x = words.size() == 3 ? ParseBoundedInt(words[1], 0, kLargestCoordinate) : std::nullopt;
    const auto y = words.size() == 3 ? ParseBoundedInt(words[2], 0, kLargestCoordinate) : std::nullopt;
    const bool known = !words.empty() && (words[0] == "move" || words[0] == "left" || words[0] == "right");
    if (!known || !x || !y)
      Fail("'mouse' needs move, left or right and the pixel x y (0 to 32767), e.g. mouse left 10 20");
    WindowEvent move{.kind = WindowEvent::Kind::MouseMove,
                     .x = static_cast<std::int16_t>(*x),
                     .y = static_cast<std::int16_t>(*y)};
    // A press is preceded by a move to the same point, as with a real mouse: "mouse left 10 20"
    // gives MouseMove and then LeftPress, both at 10, 20.
    step.events.push_back(move);
    if (words[0] == "move") return;
    move.kind = words[0] == "left" ? WindowEvent::Kind::LeftPress : WindowEvent::Kind::RightPress;
    step.events.push_back(move);
  }

  std::string_view source_;
  int line_;
};

}  // namespace

KeyScript ParseKeyScript(std::string_view text, std::string_view source) {
  KeyScript script{.source = std::string(source), .steps = {}};
  int line = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    // The last line needs no newline at its end.
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines and comments are skipped, so that messages give the line number
    // an editor shows.
    ++line;
    // In a file with CR LF line ends the CR would otherwise stick to the last word, and "close
    // yes" would be refused.
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    const std::size_t first = content.find_first_not_of(" \t");
    if (first == std::string_view::npos || content[first] == '#') continue;
    script.steps.push_back(LineParser(source, line).Parse(content));
  }
  return script;
}

KeyScript LoadKeyScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) throw base::FileError(path, 0, "cannot read the key script");
  std::ostringstream text;
  text << file.rdbuf();
  return ParseKeyScript(text.str(), path);
}

}  // namespace platform
