#include "programs/results_json.h"

#include <sstream>

#include "platform/replace_file.h"
#include "programs/json_text.h"
#include "programs/results_json_values.h"
#include "solver/largest_translation.h"

namespace programs {
namespace {

void WriteCase(std::ostream& out, const frame::FrameModel& m, const solver::CaseResults& r, int number) {
  out << "    {\n      \"number\": " << number << ",\n      \"residual\": " << JsonNumber(r.residual) << ",\n";
  WriteCaseValues(out, m, r);
  out << "\n    }";
}

}  // namespace

bool WriteResultsJson(const std::filesystem::path& file, const std::filesystem::path& model,
                      const frame::FrameModel& m, const solver::CalculationResults& results, const RunFigures& figures,
                      const RunCombinations& combinations, std::string& message) {
  std::ostringstream out;
  out << "{\n  \"program\": " << JsonString(std::string(m.variant().name)) << ",\n  \"model\": "
      << JsonString(model.string()) << ",\n  \"summary\": {\n    \"nodes\": " << m.nn << ",\n    \"bars\": " << m.nb
      << ",\n    \"panels\": " << m.np << ",\n    \"supports\": " << m.ns << ",\n    \"loadCases\": " << m.nlc
      << ",\n    \"equations\": " << m.nn * m.dof() << ",\n    \"solver\": " << JsonString(std::string(figures.solver))
      << ",\n    \"seconds\": " << JsonNumber(figures.seconds) << ",\n    \"peakMemoryBytes\": " << figures.peakBytes
      << "\n  },\n  \"loadCases\": [";
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    out << (c > 0 ? ",\n" : "\n");
    WriteCase(out, m, results.cases[c], static_cast<int>(c + 1));
  }
  out << "\n  ],\n";
  WriteCombinations(out, m, combinations);
  out << ",\n";
  WriteEnvelope(out, m, results, combinations);
  out << "\n}\n";
  // Whole or not at all: a full disk leaves the old file, not a fragment.
  if (platform::ReplaceFile(file, out.str(), message)) return true;
  message = file.string() + ": не удалось записать результаты: " + message;
  return false;
}

}  // namespace programs
