#pragma once
// A scratch file of fixed-size items without header, created on first need and deleted when
// its store goes away. Every failure throws base::IoError naming the file. The file is the
// run's own (see ScratchFile).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "storage/scratch_file.h"
#include "storage/store_host.h"

namespace storage {

class ItemFile {
 public:
  // name: the 8.3 name shown in errors ("MAS.TMP"), created in dir.
  ItemFile(const std::filesystem::path& dir, std::string name, std::size_t itemSize);
  ~ItemFile();
  ItemFile(const ItemFile&) = delete;
  ItemFile& operator=(const ItemFile&) = delete;

  bool IsOpen() const { return file_.IsOpen(); }
  // Creates the file empty, over any old file of that name that no live run holds.
  void Create();

  // count items from item number first on; writing beyond the end extends the file.
  void Write(std::int64_t first, std::size_t count, const void* items);
  // False, with items untouched, when the file ends before the last of them.
  bool Read(std::int64_t first, std::size_t count, void* items);

  // Where the file is, once created; before, where it would be made.
  const std::filesystem::path& Path() const { return file_.IsOpen() ? file_.Path() : path_; }

 private:
  [[noreturn]] void Fail(const char* action, int code) const;
  void Seek(std::int64_t item);

  std::string name_;
  std::filesystem::path dir_, path_;
  std::size_t itemSize_;
  ScratchFile file_;
};

// Creates the file after showing notice on row 0 and pausing so that it can be read.
void CreateWithNotice(ItemFile& file, StoreHost& host, const std::string& notice);

}  // namespace storage
