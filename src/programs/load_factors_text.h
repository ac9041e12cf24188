#pragma once
// A load case or a combination of load cases as typed on the command line: "2", or the terms
// of a combination, "1.35*1 + 1.5*2".

#include <optional>
#include <string>
#include <string_view>

#include "solver/eigen_analysis.h"

namespace programs {

// The factors by load case - 1, as long as the largest case named; nullopt when the text is
// neither.
std::optional<solver::LoadFactors> ParseLoadFactors(std::string_view text);

// A refusal when the factors name a case the model lacks, empty otherwise.
std::string MissingLoadCase(const solver::LoadFactors& factors, int loadCases);

}  // namespace programs
