#pragma once
// Reading side of the model file's lines (see model_layout.h): each item line is read whole and
// its blank-separated numbers are taken in order; whatever follows them on the line is ignored.
// The first problem throws base::FileError with the file, the line and what was expected.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <utility>

#include "base/line_tokens.h"
#include "frame/model/model_file.h"

namespace frame {

class LineReader {
 public:
  LineReader(std::istream& in, std::string fileName) : in_(in), tokens_(in), fileName_(std::move(fileName)) {}

  std::string Title();
  void Header(std::string_view text);
  void Closing(std::string_view /*text*/) {}  // may be missing
  // After the model: the number of the first line with text other than the closing line of
  // equals signs, or 0.
  int TextAfterModel();

  // what and item name the line in messages ("узел", 3); item 0 names none.
  void BeginLine(const char* what, int item);
  // For files of data lines up to their end: the next line that is not blank, named `what`
  // in messages; false at the end of the file.
  bool NextDataLine(const char* what);
  void EndLine() {}

  void Item(int /*number*/, int /*width*/) { ReadInteger(INT32_MIN, INT32_MAX, "номер"); }
  template <class T>
  void Int(T& value, int /*width*/, long long min, long long max, const char* name) {
    value = static_cast<T>(ReadInteger(min, max, name));
  }
  void Real(float& value, int /*width*/, int /*decimals*/, const char* name) {
    value = ReadReal(name);
  }
  void GluedReal(float& value, int width, int decimals, const char* name) {
    Real(value, width, decimals, name);
  }
  // A support's node and direction; the direction must be one of the node's.
  void Equation(std::int32_t& equation, int dofPerNode);
  // After the counts: refuses counts that the rest of the file is too short to carry, before
  // anything is allocated for them, then grows the model's tables to them.
  void Declared(FrameModel& model, long double leastBytes);

 private:
  bool NextLine();
  std::int64_t ReadInteger(long long min, long long max, const char* name);
  float ReadReal(const char* name);
  [[noreturn]] void Fail(int line, const std::string& message) const;
  [[noreturn]] void FailHere(const std::string& message) const { Fail(tokens_.LineNumber(), message); }

  std::istream& in_;
  base::LineTokens tokens_;
  std::string fileName_;
  // What the current line is, for messages: "узел" and its number, or none.
  const char* what_ = nullptr;
  int item_ = 0;
};

}  // namespace frame
