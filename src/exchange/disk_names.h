#pragma once
// Names as typed or chosen (code page 866) and the files they stand for on a disk whose names
// are case-sensitive.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// The name without control codes: a line feed or Ctrl-Z in a title would make the saved file
// unreadable, and none belongs in a file name.
std::string WithoutControlCodes(std::string_view cp866);

// The existing file the name stands for, its letters in any case (an exact match first).
std::optional<std::filesystem::path> ExistingFile(std::string_view cp866);

// The file to write: the existing one of that name in any case, or a new one with the name as
// typed and the extension in capitals.
std::filesystem::path FileToWrite(std::string_view nameCp866, std::string_view extension);

}  // namespace exchange
