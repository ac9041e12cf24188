#pragma once
// The growing list of texts numbered from 1: each a length byte and its code page 866
// characters, packed one after another in a byte space at positions 1, 2, ... whose first
// 7999 positions are in memory and the rest in the scratch file "TXT.TMP".

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage/item_file.h"

namespace storage {

inline constexpr std::int32_t kTextMemoryEnd = 8000;  // the first position kept in the file
inline constexpr std::size_t kMaxTextLength = 255;
inline constexpr std::int16_t kMaxTexts = 32767;

class TextStore {
 public:
  // dir: where "TXT.TMP" is created at the first write beyond memory. Destruction deletes it.
  explicit TextStore(const std::filesystem::path& dir);

  // Positions >= 1; a position below throws base::IoError, as does a failing "TXT.TMP". A
  // position never written reads 0.
  void PutByte(std::int32_t position, std::uint8_t byte);
  std::uint8_t GetByte(std::int32_t position);

  // Adds a text (its first 255 characters) and returns its number, the new TextCount. A store
  // that already holds 32767 texts throws base::IoError and stays as it was.
  std::int16_t AppendText(std::string_view text);
  // Texts 1 .. TextCount(); an empty text for any other number.
  std::string GetText(std::int16_t number);

  // What "TXT.TMP" holds in its cache, to the disk.
  void Flush() { file_.Flush(); }

  std::int16_t TextCount() const { return count_; }
  std::int32_t TextEnd() const { return end_; }  // the first free position
  bool FileOpen() const { return file_.IsOpen(); }
  const std::filesystem::path& FilePath() const { return file_.Path(); }

 private:
  std::vector<std::uint8_t> memory_;  // position p < 8000 is memory_[p - 1]
  std::int16_t count_ = 0;
  std::int32_t end_ = 1;
  ItemFile file_;
};

}  // namespace storage
