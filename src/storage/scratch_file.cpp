#include "storage/scratch_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace storage {
namespace {

namespace fs = std::filesystem;

constexpr int kAttempts = 100;

// An open, locked descriptor of path, or -1 with errno set; EBUSY when a live run holds it.
int Take(const fs::path& path, bool mustBeNew) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (mustBeNew ? O_EXCL : 0), 0666);
    if (fd < 0) return -1;
    // A device in the file's place holds no run's data and is shared by every process that
    // opens it: it is written as it is, never locked.
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && !S_ISREG(opened.st_mode)) return fd;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int code = errno == EWOULDBLOCK ? EBUSY : errno;
      ::close(fd);
      errno = code;
      return -1;
    }
    // The run that held the name may have deleted it between our open and our lock.
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      if (::ftruncate(fd, 0) != 0) {
        const int code = errno;
        ::close(fd);
        errno = code;
        return -1;
      }
      return fd;
    }
    ::close(fd);
    if (mustBeNew) break;
  }
  errno = EBUSY;
  return -1;
}

// "MAT.TMP" -> "MAT_<pid>_<n>.TMP", the first that nobody has.
int TakeUnique(const fs::path& dir, const std::string& name, fs::path& path) {
  const fs::path plain(name);
  for (int n = 1; n <= kAttempts; ++n) {
    path = dir / (plain.stem().string() + "_" + std::to_string(::getpid()) + "_" + std::to_string(n) +
                  plain.extension().string());
    const int fd = Take(path, true);
    if (fd >= 0 || (errno != EEXIST && errno != EBUSY)) return fd;
  }
  errno = EEXIST;
  return -1;
}

int TakeIn(const fs::path& dir, const std::string& name, fs::path& path) {
  path = dir / name;
  const int fd = Take(path, false);
  if (fd >= 0 || errno != EBUSY) return fd;
  return TakeUnique(dir, name, path);
}

bool MayNotWrite(int code) { return code == EACCES || code == EPERM || code == EROFS; }

}  // namespace

bool ScratchFile::Open(const fs::path& dir, const std::string& name) {
  Close();
  int fd = TakeIn(dir, name, path_);
  if (fd < 0 && MayNotWrite(errno)) {
    const int code = errno;
    std::error_code ignored;
    const fs::path temporary = fs::temp_directory_path(ignored);
    if (!temporary.empty() && temporary != dir) fd = TakeIn(temporary, name, path_);
    if (fd < 0) {
      path_ = dir / name;
      errno = code;
    }
  }
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "w+b");
  if (!file_) {
    const int code = errno;
    ::close(fd);
    errno = code;
    return false;
  }
  return true;
}

void ScratchFile::Remove() {
  if (!file_) return;
  ::unlink(path_.c_str());
  Close();
}

void ScratchFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace storage
