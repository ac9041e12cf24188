#pragma once
// The group-code pairs of a DXF text file: a line with an integer code, then a line with its
// value. Values are kept whole, however long, so that codes and values stay in step.

#include <cstdint>
#include <string>
#include <string_view>

namespace exchange {

// A text that cannot be read as DXF: throws base::FileError with the line and what was
// expected there, and no file name yet; ReadCheckedDxf names the file.
[[noreturn]] void RefuseDxf(long line, const std::string& expected);

struct DxfPair {
  int code = 0;
  std::string_view value;  // the value line without its line end, blanks kept
  long line = 0;           // of the code
};

class DxfPairs {
 public:
  explicit DxfPairs(std::string_view text) : text_(text) {}

  // The next pair; false at the end of the text, which must fall between pairs.
  bool Next(DxfPair& pair);
  // Pushes the pair back: the next Next gives it again.
  void Unread(const DxfPair& pair) {
    held_ = pair;
    holding_ = true;
  }
  long Line() const { return line_; }

 private:
  bool ReadLine(std::string_view& line);

  std::string_view text_;
  std::size_t at_ = 0;
  long line_ = 0;
  DxfPair held_;
  bool holding_ = false;
};

// The value as a real that a 4-byte real holds: blanks around it are allowed, nothing else.
double DxfReal(const DxfPair& pair);
// The value as a real rounded to an integer, held inside the 32-bit range.
long DxfInteger(const DxfPair& pair);

}  // namespace exchange
