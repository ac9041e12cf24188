#pragma once
// Directory search in the manner of find-first / find-next: the names that code page 866 can
// write, whole.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kNothingFound = -1;
inline constexpr int kDirectoryEntry = 16;
inline constexpr int kOrdinaryFile = 32;

struct DirectoryEntry {
  std::string name;  // code page 866
  int attribute = kNothingFound;
};

// "*" and "?" match as on a DOS disk, letters in either case; "*.*" also takes names without a
// point.
bool MatchesPattern(std::string_view name, std::string_view pattern);

class FileSearch {
 public:
  // directories: every directory (with "..") and ordinary file of the pattern's directory;
  // otherwise the ordinary files that match. The pattern may start with a directory.
  DirectoryEntry First(bool directories, std::string_view pattern_cp866);
  DirectoryEntry Next();

 private:
  std::vector<DirectoryEntry> found_;
  std::size_t next_ = 0;
};

}  // namespace platform
