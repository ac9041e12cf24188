#pragma once
// A scratch file of fixed-size items without header, created on first need and deleted when
// its store goes away. Every failure throws base::IoError naming the file. The file is the
// run's own (see ScratchFile).
//
// A page cache of our own stands in front of the file, with the stream itself unbuffered:
// items are read and written in the cache, pages go to the disk when they leave it (or on
// Flush). A page the file does not reach yet is written out as soon as it is first written, so
// that a full disk is still reported by the write that meets it. The file on the disk is
// whole pages long; its items are those written.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "storage/scratch_file.h"
#include "storage/store_host.h"

namespace storage {

inline constexpr std::size_t kCachePageBytes = 16384;
inline constexpr std::size_t kCachePages = 256;  // 4 MiB a file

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
  // Every page changed in the cache to the disk.
  void Flush();

  // Where the file is, once created; before, where it would be made.
  const std::filesystem::path& Path() const { return file_.IsOpen() ? file_.Path() : path_; }

 private:
  struct Page {
    std::int64_t number = -1;
    std::vector<unsigned char> bytes;
    bool dirty = false;
    std::uint64_t used = 0;
  };

  [[noreturn]] void Fail(const char* action, int code) const;
  void CheckItem(std::int64_t item) const;
  Page& Fetch(std::int64_t number);
  void WritePage(const Page& page);
  void DropCache();

  std::string name_;
  std::filesystem::path dir_, path_;
  std::size_t itemSize_;
  std::size_t pageItems_;
  ScratchFile file_;
  std::vector<Page> pages_;
  std::unordered_map<std::int64_t, std::size_t> slots_;
  Page* last_ = nullptr;
  std::int64_t items_ = 0;      // the file's length in items, the cache included
  std::int64_t diskPages_ = 0;  // pages the file on the disk reaches
  std::uint64_t clock_ = 0;
};

// Creates the file after showing notice on row 0 and pausing so that it can be read.
void CreateWithNotice(ItemFile& file, StoreHost& host, text::Cp866View notice);

}  // namespace storage
