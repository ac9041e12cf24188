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

// A directory path, perhaps written on a system with drive letters and backslashes. There are
// no drives here: a path with a drive letter or a backslash is taken from the directory the
// program started in, its drive's root standing for that directory ("C:\\MODELS\\" and
// "\\MODELS" are "MODELS" there). A path with forward slashes only is taken as it is. A
// separator at the end is removed.
std::filesystem::path PathFromForeignText(std::string_view utf8);

}  // namespace platform
