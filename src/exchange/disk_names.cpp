/*
 * Turns typed code page 866 names into paths, preferring a file already on the disk.
 */
#include "exchange/disk_names.h"

#include "base/code_page.h"
#include "platform/file_lookup.h"

namespace exchange {
namespace {

std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

std::string WithoutControlCodes(std::string_view cp866) {
  std::string out;
  // Where char is signed, Cyrillic bytes from 128 up are negative and would be dropped without the
  // cast.
  for (char c : cp866)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) out.push_back(c);
  return out;
}

std::optional<std::filesystem::path> ExistingFile(std::string_view cp866) {
  return platform::FindIgnoringCase(text::Cp866ToUtf8(cp866));
}

std::filesystem::path FileToWrite(std::string_view nameCp866, std::string_view extension) {
  // No dot is added: "plan" and ".dxf" give "plan.DXF".
  const std::string full = std::string(nameCp866) + Capitals(extension);
  if (const auto found = ExistingFile(full)) return *found;
  return text::Cp866ToUtf8(full);
}

}  // namespace exchange
