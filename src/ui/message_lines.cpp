/*
 * Breaks a message into rows at its spaces. MessageLines takes the text word by word, shortens
 * path words through ShortenedInMiddle and lets add place each on the current row or a new one.
 */
#include "ui/message_lines.h"

#include <algorithm>

namespace ui {
namespace {

constexpr std::string_view kCut = "...";

bool NamesAPath(std::string_view word) { return word.find_first_of("/\\") != std::string_view::npos; }

}  // namespace

std::string ShortenedInMiddle(std::string_view path, std::size_t most) {
  if (path.size() <= most) return std::string(path);
  // No room for the dots and a character beside them, so just the end is kept.
  if (most <= kCut.size()) return std::string(path.substr(path.size() - most));
  const std::size_t kept = most - kCut.size();
  // The tail gets the odd character: most = 10 keeps 3 at the start and 4 at the end.
  const std::size_t head = kept / 2, tail = kept - head;
  return std::string(path.substr(0, head)) + std::string(kCut) + std::string(path.substr(path.size() - tail));
}

std::vector<std::string> MessageLines(std::string_view text, std::size_t columns) {
  // With 0 columns the splitting loop below would never shorten its word.
  columns = std::max<std::size_t>(columns, 1);
  if (text.size() <= columns) return {std::string(text)};
  std::vector<std::string> lines(1);
  const auto add = [&](std::string_view word) {
    // A word goes on the line when it fits after a space, else it opens the next one.
    std::string& line = lines.back();
    if (!line.empty() && line.size() + 1 + word.size() <= columns) {
      line += ' ';
      line += word;
      return;
    }
    if (!line.empty()) lines.emplace_back();
    // A word of 25 in 10 columns gives 10, 10 and 5. emplace_back may move the strings, so
    // lines.back() is used here instead of line.
    for (; word.size() > columns; word.remove_prefix(columns)) {
      lines.back() = std::string(word.substr(0, columns));
      lines.emplace_back();
    }
    lines.back() = std::string(word);
  };
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // Runs of spaces give empty words, which are skipped.
    if (!word.empty()) add(NamesAPath(word) ? ShortenedInMiddle(word, columns / 2) : std::string(word));
    start = end + 1;
  }
  return lines;
}

}  // namespace ui
