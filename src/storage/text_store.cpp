/*
 * Keeps numbered texts in one run of bytes addressed from 1. AppendText and GetText go through
 * PutByte and GetByte, so neither needs to know whether a position lies in memory or in the file.
 * There is no index: a text is found by stepping over the length bytes before it.
 */
#include "storage/text_store.h"

#include <string>

#include "base/io_error.h"

namespace storage {
namespace {

void CheckPosition(const char* place, std::int32_t position) {
  if (position < 1)
    throw base::IoError(place, 0,
                        std::string(place) + ": позиция " + std::to_string(position) + " вне хранилища текстов");
}

}  // namespace

TextStore::TextStore(const std::filesystem::path& dir) : memory_(kTextMemoryEnd), file_(dir, "TXT.TMP", 1) {}

void TextStore::PutByte(std::int32_t position, std::uint8_t byte) {
  CheckPosition("TxtPutByte", position);
  // Position 7999 is memory_[7998]; position 8000 is passed to the file as 0.
  if (position < kTextMemoryEnd) {
    memory_[static_cast<std::size_t>(position - 1)] = byte;
    return;
  }
  if (!file_.IsOpen()) file_.Create();
  file_.Write(position - kTextMemoryEnd, 1, &byte);
}

std::uint8_t TextStore::GetByte(std::int32_t position) {
  CheckPosition("TxtGetByte", position);
  if (position < kTextMemoryEnd) return memory_[static_cast<std::size_t>(position - 1)];
  std::uint8_t byte = 0;
  // Until a write beyond memory creates the file there is nothing to read, and the byte stays 0.
  if (file_.IsOpen()) file_.Read(position - kTextMemoryEnd, 1, &byte);
  return byte;
}

std::int16_t TextStore::AppendText(std::string_view text) {
  if (count_ >= kMaxTexts)
    throw base::IoError("TxtAppend", 0, "TxtAppend: хранилище текстов полно, 32767 текстов");
  // The cut keeps the size within the single length byte.
  const std::string_view kept = text.substr(0, kMaxTextLength);
  // The counters move only once every byte is written, so a failing file loses nothing.
  PutByte(end_, static_cast<std::uint8_t>(kept.size()));
  for (std::size_t i = 0; i < kept.size(); ++i)
    PutByte(end_ + 1 + static_cast<std::int32_t>(i), static_cast<std::uint8_t>(kept[i]));
  end_ += static_cast<std::int32_t>(kept.size()) + 1;
  return ++count_;
}

std::string TextStore::GetText(std::int16_t number) {
  if (number < 1 || number > count_) return {};
  std::int32_t p = 1;
  // With "AB" and "C" stored, text 1 takes positions 1..3, so text 2 starts at 1 + 2 + 1 = 4.
  for (std::int16_t k = 1; k < number; ++k) p += GetByte(p) + 1;
  std::string text(GetByte(p), '\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char>(GetByte(p + 1 + static_cast<std::int32_t>(i)));
  return text;
}

}  // namespace storage
