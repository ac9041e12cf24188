/*
 * Keeps fixed-size items in a scratch file behind a page cache that gives up its least recently
 * used page first. Write and Read cut a run of items at page boundaries and copy each piece to or
 * from the page Fetch returns; Fetch loads a missing page, and WritePage puts pages out. Create
 * has to come first, since CheckItem throws while no file is open. items_ bounds what Read may
 * return, while diskPages_ tells Fetch whether a page has bytes on the disk.
 */
#include "storage/item_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/io_cause.h"
#include "base/io_error.h"

namespace storage {

// itemSize is a divisor and must not be 0. Items of 4 bytes give 16384 / 4 = 4096 a page; an item
// larger than 16384 bytes still gets a page to itself.
ItemFile::ItemFile(const std::filesystem::path& dir, std::string name, std::size_t itemSize)
    : name_(std::move(name)),
      dir_(dir),
      path_(dir / name_),
      itemSize_(itemSize),
      pageItems_(std::max<std::size_t>(1, kCachePageBytes / itemSize)) {}

ItemFile::~ItemFile() { file_.Remove(); }

void ItemFile::Fail(const char* action, int code) const {
  throw base::IoError(name_, code,
                      Path().string() + ": " + action + (code ? ": " + base::IoCause(code) : ""));
}

// Changed pages are dropped unwritten. last_ points into pages_ and has to be cleared with it.
void ItemFile::DropCache() {
  pages_.clear();
  slots_.clear();
  last_ = nullptr;
  items_ = 0;
  diskPages_ = 0;
}

void ItemFile::Create() {
  file_.Remove();
  DropCache();
  if (!file_.Open(dir_, name_)) Fail("не создается", errno);
  // The cache is the buffering; the stream writes what it is given at once.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

void ItemFile::CheckItem(std::int64_t item) const {
  if (!file_.IsOpen()) Fail("файл не открыт", 0);
  if (item < 0) Fail("позиция до начала файла", EINVAL);
}

void ItemFile::WritePage(const Page& page) {
  // Whole pages, so that the disk has room for every item of a page once it has taken it.
  const std::size_t bytes = page.bytes.size();
  if (std::fseek(file_.get(), static_cast<long>(page.number * static_cast<std::int64_t>(bytes)), SEEK_SET) != 0)
    Fail("не переходит к позиции", errno);
  if (std::fwrite(page.bytes.data(), 1, bytes, file_.get()) != bytes) Fail("ошибка записи", errno);
}

// The reference holds only until the next Fetch, which may move pages_ or reuse the slot.
ItemFile::Page& ItemFile::Fetch(std::int64_t number) {
  // used needs no update here: the last page already carries the highest clock value.
  if (last_ && last_->number == number) return *last_;
  const auto found = slots_.find(number);
  std::size_t slot;
  if (found != slots_.end()) {
    slot = found->second;
  } else {
    if (pages_.size() < kCachePages) {
      slot = pages_.size();
      pages_.emplace_back();
      pages_.back().bytes.resize(pageItems_ * itemSize_);
    } else {
      slot = static_cast<std::size_t>(
          std::min_element(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) { return a.used < b.used; }) -
          pages_.begin());
      if (pages_[slot].dirty) WritePage(pages_[slot]);
      slots_.erase(pages_[slot].number);
    }
    Page& page = pages_[slot];
    page.number = number;
    page.dirty = false;
    // Zeros stand for whatever the disk does not supply, in a new page or after a short read.
    std::fill(page.bytes.begin(), page.bytes.end(), 0);
    if (number < diskPages_) {
      const auto bytes = static_cast<long>(page.bytes.size());
      if (std::fseek(file_.get(), number * bytes, SEEK_SET) != 0) Fail("не переходит к позиции", errno);
      std::fread(page.bytes.data(), 1, page.bytes.size(), file_.get());
      if (std::ferror(file_.get())) Fail("ошибка чтения", errno);
      std::clearerr(file_.get());
    }
    slots_[number] = slot;
  }
  Page& page = pages_[slot];
  page.used = ++clock_;
  last_ = &page;
  return page;
}

// With 4096 items a page, 5 items from 4094 on go as 2 into page 0 at offset 4094 and 3 into page
// 1 at offset 0.
void ItemFile::Write(std::int64_t first, std::size_t count, const void* items) {
  CheckItem(first);
  const auto* from = static_cast<const unsigned char*>(items);
  std::int64_t item = first;
  for (std::size_t left = count; left > 0;) {
    const std::int64_t number = item / static_cast<std::int64_t>(pageItems_);
    const auto offset = static_cast<std::size_t>(item % static_cast<std::int64_t>(pageItems_));
    const std::size_t n = std::min(left, pageItems_ - offset);
    Page& page = Fetch(number);
    std::memcpy(page.bytes.data() + offset * itemSize_, from, n * itemSize_);
    items_ = std::max(items_, item + static_cast<std::int64_t>(n));
    if (number >= diskPages_) {
      // The file grows: that is where a full disk shows.
      WritePage(page);
      diskPages_ = number + 1;
    } else {
      page.dirty = true;
    }
    from += n * itemSize_;
    item += static_cast<std::int64_t>(n);
    left -= n;
  }
}

bool ItemFile::Read(std::int64_t first, std::size_t count, void* items) {
  CheckItem(first);
  // Measured in items written, not in disk length: after one item the disk holds a whole page, yet
  // reading two returns false.
  if (first + static_cast<std::int64_t>(count) > items_) return false;
  auto* to = static_cast<unsigned char*>(items);
  std::int64_t item = first;
  for (std::size_t left = count; left > 0;) {
    const std::int64_t number = item / static_cast<std::int64_t>(pageItems_);
    const auto offset = static_cast<std::size_t>(item % static_cast<std::int64_t>(pageItems_));
    const std::size_t n = std::min(left, pageItems_ - offset);
    const Page& page = Fetch(number);
    std::memcpy(to, page.bytes.data() + offset * itemSize_, n * itemSize_);
    to += n * itemSize_;
    item += static_cast<std::int64_t>(n);
    left -= n;
  }
  return true;
}

void ItemFile::Flush() {
  if (!file_.IsOpen()) return;
  for (Page& page : pages_)
    if (page.dirty) {
      WritePage(page);
      page.dirty = false;
    }
}

// The notice is shown before Create, so it is seen even when Create throws.
void CreateWithNotice(ItemFile& file, StoreHost& host, text::Cp866View notice) {
  host.ShowMessage(0, notice);
  host.Pause(500);
  file.Create();
}

}  // namespace storage
