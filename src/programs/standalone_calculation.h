#pragma once
// The standalone calculation: reads a model file, runs the very calculation of the main menu or,
// for models beyond the matrix store, the sparse one, writes the model with its results and
// prints the messages and a summary in UTF-8.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/variant.h"
#include "programs/eigen_run.h"

namespace programs {

enum class SolverChoice {
  Automatic,  // exact when the model fits the matrix store, sparse otherwise
  Exact,      // the main menu's elimination in the matrix store
  Sparse,
};

struct CalculationOptions {
  std::filesystem::path model;
  std::optional<std::filesystem::path> output;  // back over the model when absent
  std::int64_t heapBudget = 0;
  SolverChoice solver = SolverChoice::Automatic;
  std::optional<std::int64_t> memoryLimit;  // for the sparse factor; the available memory when absent
  std::optional<std::filesystem::path> json;  // the results for scripts
  std::optional<std::filesystem::path> report;  // the printable report (PDF)
  bool showProgress = false;  // stages of a long run on standard error
  EigenRequest eigen;         // the analyses after the linear statics
  bool secondOrder = false;   // and the second-order one of the same load case or combination
  // Besides the model's own, for this run only; one of a name the model has replaces its own.
  std::vector<frame::Combination> combinations;
};

// Exit status: 0 solved; 1 the model was refused, an eigenvalue analysis found no modes or the frame
// lost its stability in the second-order analysis; 2 a file could not be read or written, or a
// combination names a load case the model does not have.
int RunStandaloneCalculation(const frame::Variant& variant, const CalculationOptions& options,
                             std::ostream& out, std::ostream& err);

}  // namespace programs
