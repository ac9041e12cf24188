#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/io_cause.h"
#include "frame/model/model_file.h"
#include "platform/replace_file.h"

namespace frame {
namespace {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace

bool SaveModelFile(const std::filesystem::path& path, FrameModel& model, const std::string& title,
                   std::string& message) {
  std::ostringstream text;
  WriteModel(text, model, title);
  if (platform::ReplaceFile(path, text.str(), message)) return true;
  message = "Модель не записана в " + Utf8(path) + ": " + message;
  return false;
}

bool LoadModelFile(const std::filesystem::path& path, FrameModel& model, ReadError& error, int* textAfterLine) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = ReadError{Utf8(path), 0, "файл не открывается: " + base::IoCause(errno)};
    return false;
  }
  return ReadModel(in, model, Utf8(path), error, textAfterLine);
}

}  // namespace frame
