#pragma once
// Names as the user types or the chooser shows them, on a disk whose names are case-sensitive:
// a name opens the file that matches it without regard to the case of its letters.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The names are equal when Latin and Cyrillic letters are folded to one case (UTF-8).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The existing file or directory that `path` names: the path itself when it exists, otherwise
// each part matched without regard to case, an exact match first, then the first in name
// order. Nothing when some part has no match.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& path);

// A path written on another system: backslashes are separators, a drive letter with its colon
// is dropped (there are no drives here) and a separator at the end is removed.
std::filesystem::path PathFromForeignText(std::string_view utf8);

}  // namespace platform
