/*
 * Carries combinations between memory and the file beside the model. LoadCombinationFile opens the
 * file and ReadCombinations parses it line by line into a local list, handed over once the whole
 * stream has been read. SaveCombinationFile builds the full text before it touches the disk.
 * Failures return false with a description for the caller to show.
 */
#include "frame/model/combination_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "base/code_page.h"
#include "base/io_cause.h"
#include "base/line_tokens.h"
#include "platform/replace_file.h"

namespace frame {
namespace {

// u8string yields char8_t in C++20, so the bytes are copied into an ordinary string.
std::string Utf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace

std::filesystem::path CombinationFilePath(const std::filesystem::path& modelFile) {
  const std::string extension = modelFile.extension().string();
  // One small letter is enough for the small extension: "Model.Sfk" gives "Model.cmb", while a
  // name without an extension gets ".CMB".
  const bool lower = std::any_of(extension.begin(), extension.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  std::filesystem::path path = modelFile;
  return path.replace_extension(lower ? ".cmb" : ".CMB");
}

bool ReadCombinations(std::istream& in, const std::string& fileName, std::vector<Combination>& combinations,
                      base::FileError& error) {
  std::vector<Combination> read;
  base::LineTokens lines(in);
  while (lines.NextLine()) {
    if (!lines.HasText()) continue;
    Combination c;
    std::string why;
    if (!ParseCombination(lines.Text(), c, why)) {
      error = base::FileError{fileName, lines.LineNumber(), why};
      return false;
    }
    // A repeated name within one file is an error, unlike in MergeCombinations, where the later
    // one wins.
    if (std::any_of(read.begin(), read.end(), [&](const Combination& earlier) { return earlier.name == c.name; })) {
      error = base::FileError{fileName, lines.LineNumber(), "сочетание " + text::Cp866ToUtf8(c.name) + " уже есть выше"};
      return false;
    }
    read.push_back(std::move(c));
  }
  if (lines.Unreadable()) {
    error = base::FileError{fileName, 0, "ошибка чтения файла"};
    return false;
  }
  combinations = std::move(read);
  return true;
}

std::string CombinationsText(const std::vector<Combination>& combinations) {
  std::string text;
  for (const Combination& c : combinations) text += CombinationText(c) + "\r\n";
  return text;
}

bool LoadCombinationFile(const std::filesystem::path& path, std::vector<Combination>& combinations, base::FileError& error) {
  std::error_code ec;
  // Only a file known to be missing counts as empty. If the query itself fails, the open below is
  // tried and reports the cause.
  if (!std::filesystem::exists(path, ec) && !ec) {
    combinations.clear();
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = base::FileError{Utf8(path), 0, "файл не открывается: " + base::IoCause(errno)};
    return false;
  }
  return ReadCombinations(in, Utf8(path), combinations, error);
}

bool SaveCombinationFile(const std::filesystem::path& path, const std::vector<Combination>& combinations,
                         std::string& message) {
  if (combinations.empty()) {
    std::error_code ec;
    // remove returns false without an error when there was no file, which is success here.
    if (std::filesystem::remove(path, ec) || !ec) return true;
    message = "Сочетания не удалены из " + Utf8(path) + ": " + base::IoCause(ec.value());
    return false;
  }
  if (platform::ReplaceFile(path, CombinationsText(combinations), message)) return true;
  message = "Сочетания не записаны в " + Utf8(path) + ": " + message;
  return false;
}

}  // namespace frame
