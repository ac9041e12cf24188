#pragma once
// The files we read line by line (the model, drawings and their view entries, plot files,
// combinations) as lines of blank-separated tokens, with the number of each line for messages.
// Lines end with LF, CR LF accepted; what a token means (number_text.h) and what a refusal says
// are the readers' own.

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace base {

class LineTokens {
 public:
  // blanks: the characters between tokens; lines: how many lines of the stream were read
  // before, so that the numbers go on from there.
  explicit LineTokens(std::istream& in, std::string_view blanks = " \t", int lines = 0);

  // The next line, without its line end; false at the end of the file or when the stream
  // fails, which Unreadable tells.
  bool NextLine();
  bool Unreadable() const { return in_.bad(); }
  // The current line and its number (0 before the first).
  const std::string& Text() const { return line_; }
  int LineNumber() const { return number_; }
  // A CR inside the line: the lines of a file with CR alone read as one.
  bool HasLoneCr() const { return line_.find('\r') != std::string::npos; }
  // Whether the line holds text other than blanks.
  bool HasText() const;

  // Whether a token is left on the line; the blanks before it are passed over.
  bool HasToken() {
    while (position_ < line_.size() && IsBlank(line_[position_])) ++position_;
    return position_ < line_.size();
  }
  // The next token of the line; empty at its end.
  std::string_view NextToken() {
    HasToken();
    const std::size_t start = position_;
    while (position_ < line_.size() && !IsBlank(line_[position_])) ++position_;
    return std::string_view(line_).substr(start, position_ - start);
  }

 private:
  bool IsBlank(char c) const { return blank_[static_cast<unsigned char>(c)]; }

  std::istream& in_;
  std::array<bool, 256> blank_{};
  std::string line_;
  std::size_t position_ = 0;
  int number_;
};

}  // namespace base
