#pragma once
// A folder this process may not create files in: a fresh one without write permission, or,
// for a user whom permissions do not stop, a folder of the kernel's own that takes no files.
// Empty when there is none.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace scratch_test {

inline bool CanCreateIn(const std::filesystem::path& dir) {
  const std::filesystem::path probe = dir / ("probe_" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::string& name)
      : made_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(made_);
    std::filesystem::create_directories(made_);
    std::filesystem::permissions(made_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (!CanCreateIn(made_))
      path_ = made_;
    else if (std::filesystem::is_directory("/sys") && !CanCreateIn("/sys"))
      path_ = "/sys";
  }
  ~UnwritableFolder() {
    std::error_code ignored;
    std::filesystem::permissions(made_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(made_, ignored);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path made_, path_;
};

}  // namespace scratch_test
