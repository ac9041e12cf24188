#pragma once
// The entries of a directory as the file chooser lists them, one at a time in the manner of
// find-first / find-next. FileSearch (platform/file_search.h) reads the disk; tests may hand the
// chooser entries of their own.

#include <string>
#include <string_view>

namespace platform {

inline constexpr int kNothingFound = -1;
inline constexpr int kDirectoryEntry = 16;
inline constexpr int kOrdinaryFile = 32;

struct DirectoryEntry {
  std::string name;  // code page 866, whole
  int attribute = kNothingFound;
};

class FileListing {
 public:
  virtual ~FileListing() = default;
  // directories: every directory (with "..") and ordinary file of the pattern's directory;
  // otherwise the ordinary files that match. The pattern may start with a directory. Entries
  // come in name order; attribute kNothingFound ends them.
  virtual DirectoryEntry First(bool directories, std::string_view patternCp866) = 0;
  virtual DirectoryEntry Next() = 0;
};

}  // namespace platform
