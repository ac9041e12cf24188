#include "programs/results_json.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/replace_file.h"

#include "solver/largest_translation.h"

namespace programs {
namespace {

// Shortest text that reads back as the same double; JSON has no infinity or NaN.
std::string Number(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// A JSON string of UTF-8 text.
std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      q += '\\';
      q += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      q += buf;
    } else {
      q += ch;
    }
  }
  return q + "\"";
}

// {"node": k, "values": [...]} for every node, each on a line of its own after indent.
void WriteNodeValues(std::ostream& out, const frame::FrameModel& m, const std::vector<double>& byEquation,
                     const char* indent) {
  const int dof = m.dof();
  for (int k = 1; k <= m.nn; ++k) {
    out << (k > 1 ? ",\n" : "\n") << indent << "{\"node\": " << k << ", \"values\": [";
    for (int d = 1; d <= dof; ++d)
      out << (d > 1 ? ", " : "") << Number(byEquation[static_cast<std::size_t>(frame::EquationNumber(dof, k, d) - 1)]);
    out << "]}";
  }
}

// The results of a load case from "largestDisplacement" on, each key on a line after indent and
// each item after two more spaces.
void WriteCaseValues(std::ostream& out, const frame::FrameModel& m, const solver::CaseResults& r,
                     const std::string& indent) {
  const int dof = m.dof();
  const std::string item = indent + "  ";
  const solver::LargestDisplacement largest = solver::LargestTranslation(m, r.displacement);
  out << ",\n" << indent << "\"largestDisplacement\": {\"node\": " << largest.node << ", \"value\": "
      << Number(largest.value) << "},\n" << indent << "\"displacements\": [";
  WriteNodeValues(out, m, r.displacement, item.c_str());
  out << "\n" << indent << "],\n" << indent << "\"reactions\": [";
  for (int s = 1; s <= m.ns; ++s) {
    const int e = m.support(s).equation;
    out << (s > 1 ? ",\n" : "\n") << item << "{\"support\": " << s << ", \"node\": "
        << frame::NodeOfEquation(dof, e) << ", \"direction\": " << frame::DirectionOfEquation(dof, e)
        << ", \"value\": " << Number(r.reaction[static_cast<std::size_t>(s - 1)]) << "}";
  }
  out << "\n" << indent << "],\n" << indent << "\"barForces\": [";
  for (int p = 1; p <= m.nb; ++p) {
    const std::array<double, 6>& f = r.barForces[static_cast<std::size_t>(p - 1)];
    out << (p > 1 ? ",\n" : "\n") << item << "{\"bar\": " << p;
    if (dof == 3)
      out << ", \"N\": " << Number(f[0]) << ", \"Q\": " << Number(f[1]) << ", \"M\": " << Number(f[4]);
    else
      out << ", \"N\": " << Number(f[0]) << ", \"Qy\": " << Number(f[1]) << ", \"Qz\": " << Number(f[2])
          << ", \"My\": " << Number(f[3]) << ", \"Mz\": " << Number(f[4]) << ", \"Mk\": " << Number(f[5]);
    out << "}";
  }
  out << "\n" << indent << "]";
}

void WriteCase(std::ostream& out, const frame::FrameModel& m, const solver::CaseResults& r, int number) {
  out << "    {\n      \"number\": " << number << ",\n      \"residual\": " << Number(r.residual);
  WriteCaseValues(out, m, r, "      ");
  out << "\n    }";
}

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
  out << ",\n  \"secondOrder\": {\n    \"case\": " << Quoted(report.caseText) << ",\n    \"outcome\": "
      << Quoted(VerdictName(r.verdict));
  if (r.verdict == solver::SecondOrderVerdict::Converged) {
    out << ",\n    \"iterations\": " << r.iterations << ",\n    \"change\": " << Number(r.change);
    WriteCaseValues(out, m, r.results, "    ");
  } else {
    out << ",\n    \"loadFactorReached\": " << Number(r.loadFactor);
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

// The modes of an eigenvalue analysis, each with its value under valueKey (and the period for a
// frequency) and its shape node by node, as the displacements are written.
void WriteModes(std::ostream& out, const frame::FrameModel& m, const solver::EigenResults& r, const char* key,
                const std::string& valueKey) {
  out << ",\n  " << Quoted(key) << ": {\n    \"outcome\": " << Quoted(OutcomeName(r.outcome));
  if (r.outcome == solver::EigenOutcome::Mechanism) out << ",\n    \"equation\": " << r.failedEquation;
  out << ",\n    \"modes\": [";
  for (std::size_t j = 0; j < r.values.size(); ++j) {
    out << (j > 0 ? ",\n" : "\n") << "      {\n        \"number\": " << j + 1 << ", " << Quoted(valueKey) << ": "
        << Number(r.values[j]);
    if (valueKey == "frequency") out << ", \"period\": " << Number(1 / r.values[j]);
    out << ",\n        \"shape\": [";
    WriteNodeValues(out, m, r.shapes[j], "          ");
    out << "\n        ]\n      }";
  }
  out << "\n    ]\n  }";
}

}  // namespace

bool WriteResultsJson(const std::filesystem::path& file, const std::filesystem::path& model,
                      const frame::FrameModel& m, const solver::CalculationResults& results, const RunFigures& figures,
                      const EigenReport& eigen, const SecondOrderReport* secondOrder, std::string& message) {
  std::ostringstream out;
  out << "{\n  \"program\": " << Quoted(std::string(m.variant().name)) << ",\n  \"model\": "
      << Quoted(model.string()) << ",\n  \"summary\": {\n    \"nodes\": " << m.nn << ",\n    \"bars\": " << m.nb
      << ",\n    \"panels\": " << m.np << ",\n    \"supports\": " << m.ns << ",\n    \"loadCases\": " << m.nlc
      << ",\n    \"equations\": " << m.nn * m.dof() << ",\n    \"solver\": " << Quoted(std::string(figures.solver))
      << ",\n    \"seconds\": " << Number(figures.seconds) << ",\n    \"peakMemoryBytes\": " << figures.peakBytes
      << "\n  },\n  \"loadCases\": [";
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    out << (c > 0 ? ",\n" : "\n");
    WriteCase(out, m, results.cases[c], static_cast<int>(c + 1));
  }
  out << "\n  ]";
  if (eigen.buckling) WriteModes(out, m, *eigen.buckling, "buckling", "loadFactor");
  if (eigen.modes) WriteModes(out, m, *eigen.modes, "naturalFrequencies", "frequency");
  if (secondOrder) WriteSecondOrder(out, m, *secondOrder);
  out << "\n}\n";
  // Whole or not at all: a full disk leaves the old file, not a fragment.
  if (platform::ReplaceFile(file, out.str(), message)) return true;
  message = file.string() + ": не удалось записать результаты: " + message;
  return false;
}

}  // namespace programs
