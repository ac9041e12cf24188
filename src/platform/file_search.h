#pragma once
// The directory listing of the disk: the names that code page 866 can write, whole.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/file_listing.h"

namespace platform {

// "*" and "?" match as on a DOS disk, letters in either case; "*.*" also takes names without a
// point.
bool MatchesPattern(std::string_view name, std::string_view pattern);

class FileSearch final : public FileListing {
 public:
  DirectoryEntry First(bool directories, std::string_view patternCp866) override;
  DirectoryEntry Next() override;

 private:
  std::vector<DirectoryEntry> found_;
  std::size_t next_ = 0;
};

}  // namespace platform
