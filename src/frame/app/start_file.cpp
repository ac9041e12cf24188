/*
 * Takes the second line of the start file through trimming, decoding from code page 866 and a
 * lookup that ignores case, and only then changes the directory of the whole process.
 */
#include "frame/app/start_file.h"

#include <fstream>
#include <string>
#include <system_error>

#include "base/code_page.h"
#include "platform/file_lookup.h"

namespace frame {

std::optional<std::filesystem::path> ReadStartFile() {
  const std::optional<std::filesystem::path> file = platform::FindIgnoringCase(kStartFileName);
  if (!file) return std::nullopt;
  // Binary mode can leave the carriage return in the line, hence its place in the trimming below.
  std::ifstream in(*file, std::ios::binary);
  std::string line;
  // Lines 3 to 7 hold nothing this program uses.
  if (!std::getline(in, line) || !std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  const std::size_t start = line.find_first_not_of(" \t");
  // A line of blanks was emptied by the loop above and ends here.
  if (start == std::string::npos) return std::nullopt;
  const std::filesystem::path wanted = platform::PathFromForeignText(text::Cp866ToUtf8(line.substr(start)));
  const std::optional<std::filesystem::path> directory = platform::FindIgnoringCase(wanted);
  std::error_code error;
  if (!directory || !std::filesystem::is_directory(*directory, error)) return std::nullopt;
  std::filesystem::current_path(*directory, error);
  if (error) return std::nullopt;
  // Asking again gives an absolute path even when the line held a relative one.
  return std::filesystem::current_path(error);
}

}  // namespace frame
