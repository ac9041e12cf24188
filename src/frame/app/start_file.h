#pragma once
// The start file "TEK.DAT" in the current directory: its second line names the working
// directory, where the File menu looks for and writes files.

#include <filesystem>
#include <optional>

namespace frame {

inline constexpr const char* kStartFileName = "TEK.DAT";

// Makes the directory of line 2 current and returns it. Nothing happens, quietly, when the file
// or the line is missing or the directory cannot be entered. The line may come from another
// system (see platform::PathFromForeignText); its letters need not match the case on disk.
std::optional<std::filesystem::path> ReadStartFile();

}  // namespace frame
