#pragma once
// Short file names: a path split into a name of at most 8 characters and an extension of at
// most 4 (point included), as the model file and the file chooser use them.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SplitName {
  std::string name;
  std::string extension;  // "." when the last part of the path has no point
};

// Directories may be separated by "\", "/" or a drive's ":".
SplitName SplitFileName(std::string_view path);

struct CommandLineModel {
  int parameterCount = 0;
  std::string name;
  std::string extension;  // empty when the parameter has none
};

// The model named by the first parameter (its first 79 characters), code page 866.
CommandLineModel ModelNameFromCommandLine(const std::vector<std::string>& parameters);

}  // namespace platform
