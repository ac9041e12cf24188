/*
 * Builds the message text once, in the constructor, so that what() and Describe give the same
 * string.
 */
#include "base/file_error.h"

#include <utility>

namespace base {

namespace {

std::string Compose(const std::string& file, int line, const std::string& expected) {
  if (line <= 0) return file + ": " + expected;
  return file + ":" + std::to_string(line) + ": " + expected;
}

}  // namespace

// The base class is initialised first, so Compose reads file and expected before the moves below
// empty them.
FileError::FileError(std::string file, int line, std::string expected)
    : std::runtime_error(Compose(file, line, expected)),
      file_(std::move(file)),
      line_(line),
      expected_(std::move(expected)) {}

std::string Describe(const FileError& error) { return error.what(); }

}  // namespace base
