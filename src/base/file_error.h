#pragma once
// Bad input in a file the user gave (a model, a drawing, a plot file, a key script): every reader
// throws this one error, carrying the file, the line and what was expected there, so that one
// reporter can show it in the window or print it in batch. Real input/output failures are
// IoError instead.

#include <stdexcept>
#include <string>

namespace base {

class FileError : public std::runtime_error {
 public:
  // file as given and expected in UTF-8, Russian; line is 1-based, 0 when the whole file is meant.
  FileError(std::string file, int line, std::string expected);
  // No error yet: the out-parameter of a reader that answers with its result.
  FileError() : FileError({}, 0, {}) {}

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& expected() const { return expected_; }

 private:
  std::string file_;
  int line_;
  std::string expected_;
};

// "FILE:LINE: expected", or "FILE: expected" without a line; what() gives the same.
std::string Describe(const FileError& error);

}  // namespace base
