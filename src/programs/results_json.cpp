/*
 * Assembles the results file as one JSON text in memory and then puts it in place in a single
 * step. WriteResultsJson writes the summary, load cases, combinations and envelope on every call,
 * and adds the buckling, frequency and second-order members only when the caller supplies them.
 * Each of those optional members opens with its own comma, so whatever comes before it must end
 * without one.
 */
#include "programs/results_json.h"

#include <sstream>

#include "platform/replace_file.h"
#include "programs/json_text.h"
#include "programs/results_json_values.h"
#include "solver/largest_translation.h"

namespace programs {
namespace {

// {"node": k, "values": [...]} for every node, each on a line of its own after indent.
void WriteNodeValues(std::ostream& out, const frame::FrameModel& m, const std::vector<double>& byEquation,
                     const char* indent) {
  const int dof = m.dof();
  for (int k = 1; k <= m.nn; ++k) {
    // The separator goes before an item, not after it, because JSON allows no comma after the last
    // one: node 1 gets only a line break, node 2 a comma and a line break.
    out << (k > 1 ? ",\n" : "\n") << indent << "{\"node\": " << k << ", \"values\": [";
    // Node and direction count from 1 and so does the equation number, hence the - 1 for the
    // vector.
    for (int d = 1; d <= dof; ++d)
      out << (d > 1 ? ", " : "") << JsonNumber(byEquation[static_cast<std::size_t>(frame::EquationNumber(dof, k, d) - 1)]);
    out << "]}";
  }
}

void WriteCase(std::ostream& out, const frame::FrameModel& m, const solver::CaseResults& r, int number) {
  out << "    {\n      \"number\": " << number << ",\n      \"residual\": " << JsonNumber(r.residual) << ",\n";
  // WriteCaseValues ends without a comma or line break, so the closing brace brings its own.
  WriteCaseValues(out, m, r);
  out << "\n    }";
}

// These names are what scripts read from the file, so renaming one changes the format. With no
// default in the switch, a compiler that warns about enums can point out a verdict added later;
// the empty string covers a value outside the enum.
const char* VerdictName(solver::SecondOrderVerdict verdict) {
  switch (verdict) {
    case solver::SecondOrderVerdict::Converged: return "converged";
    case solver::SecondOrderVerdict::LostStiffness: return "lostStiffness";
    case solver::SecondOrderVerdict::NoConvergence: return "noConvergence";
  }
  return "";
}

void WriteSecondOrder(std::ostream& out, const frame::FrameModel& m, const SecondOrderReport& report) {
  const solver::SecondOrderResults& r = report.results;
  out << ",\n  \"secondOrder\": {\n    \"case\": " << JsonString(report.caseText) << ",\n    \"outcome\": "
      << JsonString(VerdictName(r.verdict));
  // The members depend on the outcome: a converged run has iterations, change and results, any
  // other only loadFactorReached. A reader has to look at "outcome" before reaching for the rest.
  if (r.verdict == solver::SecondOrderVerdict::Converged) {
    out << ",\n    \"iterations\": " << r.iterations << ",\n    \"change\": " << JsonNumber(r.change)
        << ",\n    \"results\": {\n";
    WriteCaseValues(out, m, r.results);
    out << "\n    }";
  } else {
    out << ",\n    \"loadFactorReached\": " << JsonNumber(r.loadFactor);
  }
  out << "\n  }";
}

const char* OutcomeName(solver::EigenOutcome outcome) {
  switch (outcome) {
    case solver::EigenOutcome::Found: return "found";
    case solver::EigenOutcome::ModelErrors: return "modelErrors";
    case solver::EigenOutcome::Mechanism: return "mechanism";
    case solver::EigenOutcome::NoMass: return "noMass";
    case solver::EigenOutcome::NoCompression: return "noCompression";
    case solver::EigenOutcome::NotConverged: return "notConverged";
  }
  return "";
}

// The modes of an eigenvalue analysis after what it was given (the members of settings), each
// with its value under valueKey (and the period for a frequency) and its shape node by node, as
// the displacements are written.
void WriteModes(std::ostream& out, const frame::FrameModel& m, const solver::EigenResults& r, const char* key,
                const std::string& settings, const std::string& valueKey) {
  // settings goes in verbatim as ready-made JSON members, so it must be non-empty and have no
  // comma at its end.
  out << ",\n  " << JsonString(key) << ": {\n    " << settings << ",\n    \"outcome\": " << JsonString(OutcomeName(r.outcome));
  // The equation number is written for a mechanism alone; the other outcomes leave the member out.
  if (r.outcome == solver::EigenOutcome::Mechanism) out << ",\n    \"equation\": " << r.failedEquation;
  out << ",\n    \"modes\": [";
  // Mode j takes its value from values[j] and its shape from shapes[j], so there must be a shape
  // for each value. The written number is j + 1. With no values the array stays empty and the
  // outcome tells why.
  for (std::size_t j = 0; j < r.values.size(); ++j) {
    out << (j > 0 ? ",\n" : "\n") << "      {\n        \"number\": " << j + 1 << ", " << JsonString(valueKey) << ": "
        << JsonNumber(r.values[j]);
    // The period is the reciprocal: a frequency of 4 gives 0.25. The test is on the key's text, so
    // the caller has to pass exactly "frequency".
    if (valueKey == "frequency") out << ", \"period\": " << JsonNumber(1 / r.values[j]);
    out << ",\n        \"shape\": [";
    WriteNodeValues(out, m, r.shapes[j], "          ");
    out << "\n        ]\n      }";
  }
  out << "\n    ]\n  }";
}

}  // namespace

bool WriteResultsJson(const std::filesystem::path& file, const std::filesystem::path& model,
                      const frame::FrameModel& m, const solver::CalculationResults& results, const RunFigures& figures,
                      const RunCombinations& combinations, const EigenReport& eigen,
                      const SecondOrderReport* secondOrder, std::string& message) {
  // Nothing reaches the disk until the text is complete, so an exception on the way leaves the
  // existing file as it was.
  std::ostringstream out;
  out << "{\n  \"program\": " << JsonString(std::string(m.variant().name)) << ",\n  \"model\": "
      << JsonString(model.string()) << ",\n  \"summary\": {\n    \"nodes\": " << m.nn << ",\n    \"bars\": " << m.nb
      << ",\n    \"panels\": " << m.np << ",\n    \"supports\": " << m.ns << ",\n    \"loadCases\": " << m.nlc
      << ",\n    \"equations\": " << m.nn * m.dof() << ",\n    \"solver\": " << JsonString(std::string(figures.solver))
      << ",\n    \"seconds\": " << JsonNumber(figures.seconds) << ",\n    \"peakMemoryBytes\": " << figures.peakBytes
      << "\n  },\n  \"loadCases\": [";
  // Case numbers in the file start at 1, one above the index.
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    out << (c > 0 ? ",\n" : "\n");
    WriteCase(out, m, results.cases[c], static_cast<int>(c + 1));
  }
  out << "\n  ],\n";
  WriteCombinations(out, m, combinations);
  out << ",\n";
  WriteEnvelope(out, m, results, combinations);
  // Buckling and natural frequencies share this member; the frequencies add the gravity they were
  // calculated with.
  const std::string load = "\"load\": " + JsonString(eigen.load);
  if (eigen.buckling) WriteModes(out, m, *eigen.buckling, "buckling", load, "loadFactor");
  if (eigen.modes)
    WriteModes(out, m, *eigen.modes, "naturalFrequencies", load + ", \"gravity\": " + JsonNumber(eigen.gravity),
               "frequency");
  // A null pointer means that no second-order run was made, and the member is left out.
  if (secondOrder) WriteSecondOrder(out, m, *secondOrder);
  out << "\n}\n";
  // Whole or not at all: a full disk leaves the old file, not a fragment.
  if (platform::ReplaceFile(file, out.str(), message)) return true;
  // The reason from ReplaceFile is kept at the end: "disk full" becomes "out.json: не удалось
  // записать результаты: disk full".
  message = file.string() + ": не удалось записать результаты: " + message;
  return false;
}

}  // namespace programs
