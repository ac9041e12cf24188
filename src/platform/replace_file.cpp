#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/io_cause.h"

namespace platform {
namespace {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

// The errno of the first failure, or 0.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A name of its own beside the target, so that runs writing one target side by side never
// take each other's temporary file; name gets the name made.
int CreateTemporary(const std::string& target, std::string& name) {
  name = target + ".TMP.XXXXXX";
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// What a new file gets when no old one hands down its permissions: what open(2) would give.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a name finally stands for: links followed, a relative one from its own folder.
std::filesystem::path Resolved(std::filesystem::path path) {
  constexpr int kMostLinks = 40;
  std::error_code ec;
  for (int i = 0; i < kMostLinks && std::filesystem::is_symlink(path, ec); ++i) {
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;
}

// A device or a pipe cannot be renamed over: it takes the contents as they come. A pipe that
// nobody reads is refused at once instead of waiting for a reader.
int WriteInPlace(const std::string& target, std::string_view contents) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  const int flags = ::fcntl(fd, F_GETFL);
  int code = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : 0;
  if (code == 0) code = WriteAll(fd, contents);
  if (::close(fd) != 0 && code == 0) code = errno;
  return code;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents, std::string& message) {
  const std::string target = Resolved(path).string();
  const auto fail = [&](const std::string& step, int code) {
    message = step + ": " + base::IoCause(code);
    return false;
  };

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) {
    const int code = WriteInPlace(target, contents);
    return code == 0 || fail("ошибка записи", code);
  }
  // Permissions do not stop every user: a file without any write permission is read-only to all.
  if (exists && S_ISREG(old.st_mode) && (::access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0))
    return fail("файл защищен от записи", EACCES);

  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return fail("не создается временный файл рядом с " + Utf8(target), errno);
  ::fchmod(fd, exists ? old.st_mode & 07777 : NewFileMode());  // keep its access

  int code = WriteAll(fd, contents);
  if (code == 0 && ::fsync(fd) != 0) code = errno;
  if (::close(fd) != 0 && code == 0) code = errno;
  if (code != 0) {
    ::unlink(temporary.c_str());
    return fail("ошибка записи", code);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    code = errno;
    ::unlink(temporary.c_str());
    return fail("временный файл не переименовывается", code);
  }
  return true;
}

}  // namespace platform
