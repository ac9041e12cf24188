#pragma once
// The standalone calculation: reads a model file, runs the very calculation of the main menu,
// writes the model with its results and prints the messages and a summary in UTF-8.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "frame/model/variant.h"

namespace programs {

struct CalculationOptions {
  std::filesystem::path model;
  std::optional<std::filesystem::path> output;  // back over the model when absent
  std::int64_t heapBudget;
};

// Exit status: 0 solved; 1 the model was refused; 2 a file could not be read or written.
int RunStandaloneCalculation(const frame::Variant& variant, const CalculationOptions& options,
                             std::ostream& out, std::ostream& err);

}  // namespace programs
