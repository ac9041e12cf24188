#pragma once
// The combinations file beside the model file (MODEL.CMB for MODEL.SFK): one combination a
// line, "NAME=1.35*1 + 1.5*2", code page 866 with CRLF line ends; blank lines are skipped.
// No file means no combinations. The layout is described in docs/combinations.md.

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/model_file.h"

namespace frame {

// MODEL.CMB beside MODEL.SFK (model.cmb beside model.sfk).
std::filesystem::path CombinationFilePath(const std::filesystem::path& modelFile);

// Reads every line; on a line that is no combination, or names one a line before it named,
// false with the file, the line and what was expected, and `combinations` unchanged.
bool ReadCombinations(std::istream& in, const std::string& fileName, std::vector<Combination>& combinations,
                      base::FileError& error);
std::string CombinationsText(const std::vector<Combination>& combinations);

// No file: true and no combinations.
bool LoadCombinationFile(const std::filesystem::path& path, std::vector<Combination>& combinations, base::FileError& error);
// Written whole or not at all (platform::ReplaceFile); no combinations remove the file, so that
// an older one does not come back with the model. False with a message (UTF-8).
bool SaveCombinationFile(const std::filesystem::path& path, const std::vector<Combination>& combinations,
                         std::string& message);

}  // namespace frame
