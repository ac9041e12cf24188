#include "storage/item_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/io_error.h"

namespace storage {

ItemFile::ItemFile(const std::filesystem::path& dir, std::string name, std::size_t itemSize)
    : name_(std::move(name)), dir_(dir), path_(dir / name_), itemSize_(itemSize) {}

ItemFile::~ItemFile() { file_.Remove(); }

void ItemFile::Fail(const char* action, int code) const {
  throw base::IoError(name_, code,
                      std::string("cannot ") + action + " " + Path().string() +
                          (code ? ": " + std::string(std::strerror(code)) : ""));
}

void ItemFile::Create() {
  file_.Remove();
  if (!file_.Open(dir_, name_)) Fail("create", errno);
  // Unbuffered, so that a full disk is reported by the write that meets it.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

void ItemFile::Seek(std::int64_t item) {
  if (!file_.IsOpen()) Fail("use the unopened", 0);
  if (item < 0) Fail("position before the start of", EINVAL);
  if (std::fseek(file_.get(), static_cast<long>(item * static_cast<std::int64_t>(itemSize_)), SEEK_SET) != 0)
    Fail("position in", errno);
}

void ItemFile::Write(std::int64_t first, std::size_t count, const void* items) {
  Seek(first);
  if (std::fwrite(items, itemSize_, count, file_.get()) != count) Fail("write", errno);
}

bool ItemFile::Read(std::int64_t first, std::size_t count, void* items) {
  Seek(first);
  std::vector<unsigned char> got(itemSize_ * count);
  if (std::fread(got.data(), itemSize_, count, file_.get()) == count) {
    std::memcpy(items, got.data(), got.size());
    return true;
  }
  if (std::ferror(file_.get())) Fail("read", errno);
  std::clearerr(file_.get());
  return false;
}

void CreateWithNotice(ItemFile& file, StoreHost& host, const std::string& notice) {
  host.ShowMessage(0, notice);
  host.Pause(500);
  file.Create();
}

}  // namespace storage
