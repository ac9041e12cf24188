/*
 * Writes the numeric parts of the results JSON: the values of one set, the combinations and the
 * envelope. List and Lines supply brackets and separators, while the callbacks passed to them
 * write only the contents. Load cases and combinations both go through WriteCaseValues and so have
 * the same layout. The envelope lists its sets first, then gives each extreme beside the set it
 * came from.
 */
#include "programs/results_json_values.h"

#include <functional>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "programs/json_text.h"
#include "solver/combination_results.h"
#include "solver/largest_translation.h"

namespace programs {
namespace {

// The bar forces a program reports, by name and index into the six of CaseResults.
std::vector<std::pair<const char*, std::size_t>> BarComponents(const frame::FrameModel& m) {
  // A plane frame's M sits in slot 4, the one a space frame reports as Mz, so the indices are not
  // consecutive.
  if (m.dof() == 3) return {{"N", 0}, {"Q", 1}, {"M", 4}};
  return {{"N", 0}, {"Qy", 1}, {"Qz", 2}, {"My", 3}, {"Mz", 4}, {"Mk", 5}};
}

// The bending moments at the bars' ends, by name and index into solver::EndMoments.
std::vector<std::pair<const char*, std::size_t>> EndMomentNames(const frame::FrameModel& m) {
  // The plane moments use the same two slots as Mz1 and Mz2.
  if (m.dof() == 3) return {{"M1", 0}, {"M2", 1}};
  return {{"Mz1", 0}, {"Mz2", 1}, {"My1", 2}, {"My2", 3}};
}

// "[a, b, c]" of `count` items written by `item`.
void List(std::ostream& out, std::size_t count, const std::function<void(std::size_t)>& item) {
  // A count of 0 gives "[]".
  out << "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out << ", ";
    item(i);
  }
  out << "]";
}

// The array member `name` with one line per item 1..count, each written by `item`.
void Lines(std::ostream& out, const char* name, int count, const std::function<void(int)>& item) {
  // The braces are written here, so item must write members only, with no comma at the end. No
  // line break follows the closing bracket, which lets the caller put either a comma or the end of
  // the object after it.
  out << "      \"" << name << "\": [";
  for (int k = 1; k <= count; ++k) {
    out << (k > 1 ? ",\n" : "\n") << "        {";
    item(k);
    out << "}";
  }
  out << "\n      ]";
}

// Gives bare members without braces or a closing comma, so that the caller can add the value or
// the extremes in the same object. Node and direction are both worked out from the support's
// equation.
std::string SupportPlace(const frame::FrameModel& m, int s) {
  const int e = m.support(s).equation;
  return "\"support\": " + std::to_string(s) + ", \"node\": " + std::to_string(frame::NodeOfEquation(m.dof(), e)) +
         ", \"direction\": " + std::to_string(frame::DirectionOfEquation(m.dof(), e));
}

// Turns a number counted from 1 into a vector index: item 1 is element 0.
std::size_t Index(int item) { return static_cast<std::size_t>(item - 1); }

// "max", "maxSource", "min", "minSource" of the extremes `at` gives for one side.
void Extremes(std::ostream& out, const std::function<void(const solver::EnvelopeSide&, bool value)>& at,
              const solver::Envelope& e) {
  // The callback runs twice for each side, with true for the values and with false for the
  // sources, so both come out in the same shape.
  const std::pair<const char*, const solver::EnvelopeSide*> sides[] = {{"max", &e.largest}, {"min", &e.smallest}};
  for (const auto& [name, side] : sides) {
    // The side's address tells the first from the second: only "min" gets a comma in front.
    out << (side == &e.largest ? "" : ", ") << "\"" << name << "\": ";
    at(*side, true);
    out << ", \"" << name << "Source\": ";
    at(*side, false);
  }
}

}  // namespace

void WriteCaseValues(std::ostream& out, const frame::FrameModel& m, const solver::CaseResults& r) {
  const int dof = m.dof();
  const solver::LargestDisplacement largest = solver::LargestTranslation(m, r.displacement);
  out << "      \"largestDisplacement\": {\"node\": " << largest.node << ", \"value\": " << JsonNumber(largest.value)
      << "},\n";
  Lines(out, "displacements", m.nn, [&](int k) {
    out << "\"node\": " << k << ", \"values\": ";
    // d runs from 0, the direction from 1: d = 0 asks for direction 1 of node k, and Index then
    // takes one off the equation number.
    List(out, static_cast<std::size_t>(dof), [&](std::size_t d) {
      out << JsonNumber(r.displacement[Index(frame::EquationNumber(dof, k, static_cast<int>(d) + 1))]);
    });
  });
  out << ",\n";
  Lines(out, "reactions", m.ns,
        [&](int s) { out << SupportPlace(m, s) << ", \"value\": " << JsonNumber(r.reaction[Index(s)]); });
  out << ",\n";
  Lines(out, "barForces", m.nb, [&](int b) {
    out << "\"bar\": " << b;
    // The names and slots come from BarComponents, so a plane frame writes three forces for each
    // bar and a space frame six.
    for (const auto& [name, k] : BarComponents(m)) out << ", \"" << name << "\": " << JsonNumber(r.barForces[Index(b)][k]);
  });
}

void WriteCombinations(std::ostream& out, const frame::FrameModel& m, const RunCombinations& run) {
  out << "  \"combinations\": [";
  // results[j] holds the values of combinations[j], so the two vectors must run in step.
  for (std::size_t j = 0; j < run.combinations.size(); ++j) {
    const frame::Combination& c = run.combinations[j];
    // Names are kept in code page 866 and have to become UTF-8 before they go into JSON.
    out << (j > 0 ? ",\n" : "\n") << "    {\n      \"name\": " << JsonString(text::Cp866ToUtf8(c.name))
        << ",\n      \"terms\": ";
    List(out, c.terms.size(), [&](std::size_t t) {
      out << "{\"factor\": " << JsonNumber(c.terms[t].factor) << ", \"loadCase\": " << c.terms[t].loadCase << "}";
    });
    out << ",\n";
    WriteCaseValues(out, m, run.results[j]);
    out << "\n    }";
  }
  // Without combinations the array closes on the same line as "[]".
  out << (run.combinations.empty() ? "]" : "\n  ]");
}

void WriteEnvelope(std::ostream& out, const frame::FrameModel& m, const solver::CalculationResults& results,
                   const RunCombinations& run) {
  // The sets go in as load cases first, then combinations. The "sources" list below must keep that
  // order, or the source of an extreme would point to the wrong set.
  const solver::Envelope e = solver::EnvelopeOf(solver::EnvelopeSets(results.cases, run.results), solver::BarLengths(m));
  out << "  \"envelope\": {\n      \"sources\": ";
  List(out, results.cases.size() + run.combinations.size(), [&](std::size_t s) {
    // With 3 load cases and 2 combinations, s = 2 writes load case 3 and s = 3 writes the name of
    // combinations[0].
    if (s < results.cases.size())
      out << "{\"loadCase\": " << s + 1 << "}";
    else
      out << "{\"combination\": " << JsonString(text::Cp866ToUtf8(run.combinations[s - results.cases.size()].name))
          << "}";
  });
  out << ",\n";
  // One writer serves both passes of Extremes: the number itself, or the set that gave it.
  const auto write = [&](const solver::Extreme& x, bool value) {
    if (value)
      out << JsonNumber(x.value);
    else
      out << x.source;
  };
  const int dof = m.dof();
  Lines(out, "displacements", m.nn, [&](int k) {
    out << "\"node\": " << k << ", ";
    Extremes(out, [&](const solver::EnvelopeSide& side, bool value) {
      // The displacement sources form a list as long as the values, because each direction can
      // have its extreme in a different set.
      List(out, static_cast<std::size_t>(dof), [&](std::size_t d) {
        write(side.displacement[Index(frame::EquationNumber(dof, k, static_cast<int>(d) + 1))], value);
      });
    }, e);
  });
  out << ",\n";
  Lines(out, "reactions", m.ns, [&](int s) {
    out << SupportPlace(m, s) << ", ";
    Extremes(out, [&](const solver::EnvelopeSide& side, bool value) { write(side.reaction[Index(s)], value); }, e);
  });
  out << ",\n";
  Lines(out, "barForces", m.nb, [&](int b) {
    out << "\"bar\": " << b << ", ";
    // Each side becomes an object: for a plane frame its keys are N, Q, M, M1 and M2, and the
    // source object repeats them.
    Extremes(out, [&](const solver::EnvelopeSide& side, bool value) {
      out << "{";
      const auto components = BarComponents(m);
      for (std::size_t i = 0; i < components.size(); ++i) {
        out << (i > 0 ? ", " : "") << "\"" << components[i].first << "\": ";
        write(side.barForces[Index(b)][components[i].second], value);
      }
      // The comma in front of each end moment relies on a force before it; BarComponents returns
      // at least three.
      for (const auto& [name, k] : EndMomentNames(m)) {
        out << ", \"" << name << "\": ";
        write(side.endMoments[Index(b)][k], value);
      }
      out << "}";
    }, e);
  });
  out << "\n  }";
}

}  // namespace programs
