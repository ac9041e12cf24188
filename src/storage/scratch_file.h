#pragma once
// A scratch file that belongs to one run. Its name is taken under a lock that the run holds
// while the file is open, so two programs working in one folder never write into each other's
// file: when a live run holds the name, a unique name beside it is taken instead, and when the
// folder may not be written, the system's temporary folder takes the file.

#include <cstdio>
#include <filesystem>
#include <string>

namespace storage {

class ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile() { Close(); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Creates name ("MAT.TMP") in dir, empty, over a file of that name that no live run holds.
  // False with errno set when no file could be made.
  bool Open(const std::filesystem::path& dir, const std::string& name);
  // Deletes the file while it is still held, then closes it.
  void Remove();
  // Closes the file; it stays on disk for anyone to take.
  void Close();

  std::FILE* get() const { return file_; }
  bool IsOpen() const { return file_ != nullptr; }
  // Where the file was made: the name asked for, or the one taken instead.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
};

}  // namespace storage
