#pragma once
// A full disk of the test's own: a device node that refuses every byte (the kernel's "full"
// device, made with mknod in the test's folder when the test may make nodes), or else a link
// to /dev/full. The system's own entries are never written over.

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>

namespace platform_test {

inline void MakeFullDevice(const std::filesystem::path& at) {
  if (::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) std::filesystem::create_symlink("/dev/full", at);
}

// Still the device (or the link to it), not a file put in its place.
inline bool IsStillTheDevice(const std::filesystem::path& at) {
  struct stat st {};
  if (::lstat(at.c_str(), &st) != 0) return false;
  return S_ISCHR(st.st_mode) || (S_ISLNK(st.st_mode) && std::filesystem::is_character_file(at));
}

}  // namespace platform_test
