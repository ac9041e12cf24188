#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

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
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A temporary file left by an interrupted save is replaced.
int CreateTemporary(const std::string& name) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = ::open(name.c_str(), flags, 0666);
  if (fd < 0 && errno == EEXIST && ::unlink(name.c_str()) == 0)
    fd = ::open(name.c_str(), flags, 0666);
  return fd;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents, std::string& message) {
  const std::string target = path.string();
  const std::string temporary = target + ".TMP";
  const auto fail = [&](const std::string& step, int code) {
    message = step + ": " + std::generic_category().message(code);
    return false;
  };

  const int fd = CreateTemporary(temporary);
  if (fd < 0) return fail("не создается временный файл " + Utf8(temporary), errno);
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);  // keep its access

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
