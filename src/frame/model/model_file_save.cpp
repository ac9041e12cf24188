#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/io_cause.h"
#include "frame/model/combination_file.h"
#include "frame/model/model_file.h"
#include "platform/replace_file.h"

namespace frame {
namespace {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

// The text after the model in the model file at path, from its first line that carries
// any, byte for byte; empty when there is none or the file is no model.
std::string TextAfterModel(const std::filesystem::path& path, const Variant& variant) {
  // Only a file holds notes: a device or a pipe would be read without end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string old{std::istreambuf_iterator<char>(in), {}};
  std::istringstream whole(old);
  FrameModel scratch(variant);
  base::FileError ignored;
  int line = 0;
  if (!ReadModel(whole, scratch, Utf8(path), ignored, &line) || line == 0) return {};
  std::size_t start = 0;
  for (int l = 1; l < line; ++l) {
    const std::size_t end = old.find('\n', start);
    if (end == std::string::npos) return {};
    start = end + 1;
  }
  return old.substr(start);
}

}  // namespace

bool SaveModelFile(const std::filesystem::path& path, FrameModel& model, const std::string& title,
                   std::string& message) {
  std::ostringstream text;
  WriteModel(text, model, title);
  // Notes kept after the model in the file replaced stay, after the new model.
  text << TextAfterModel(path, model.variant());
  if (!platform::ReplaceFile(path, text.str(), message)) {
    message = "Модель не записана в " + Utf8(path) + ": " + message;
    return false;
  }
  return SaveCombinationFile(CombinationFilePath(path), model.combinations, message);
}

bool LoadModelFile(const std::filesystem::path& path, FrameModel& model, base::FileError& error, int* textAfterLine) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = base::FileError{Utf8(path), 0, "файл не открывается: " + base::IoCause(errno)};
    return false;
  }
  // A combinations file that is refused leaves the model as it was, as a refused model does.
  std::vector<Combination> combinations;
  if (!LoadCombinationFile(CombinationFilePath(path), combinations, error)) return false;
  if (!ReadModel(in, model, Utf8(path), error, textAfterLine)) return false;
  model.combinations = std::move(combinations);
  return true;
}

}  // namespace frame
