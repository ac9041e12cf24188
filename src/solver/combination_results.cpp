/*
 * Combines load case results linearly and finds the largest and smallest value of each quantity
 * over several result sets. CombineAll checks every combination before CombinedResults indexes the
 * cases by number. For an envelope, EnvelopeSets lists the cases and then the combinations,
 * BarLengths gives the lengths that EndMoments needs, and EnvelopeOf records each extreme with the
 * number of its set.
 */
#include "solver/combination_results.h"

#include <cstddef>

#include "base/code_page.h"
#include "solver/bar_axes.h"
#include "solver/plane_bar.h"

namespace solver {
namespace {

// target += factor * source, element by element.
void AddScaled(std::vector<double>& target, const std::vector<double>& source, double factor) {
  // source must be at least as long as target.
  for (std::size_t i = 0; i < target.size(); ++i) target[i] += factor * source[i];
}

// Takes `value` of set `source` into the largest and the smallest so far.
void Take(Extreme& largest, Extreme& smallest, double value, int source) {
  // Set 1 seeds both extremes whatever they held; otherwise a starting 0 would outlast values that
  // are all negative. The comparisons are strict, so a tie keeps the earlier set: 3, 5, 5 give
  // largest 5 from set 2 and smallest 3 from set 1.
  if (source == 1 || value > largest.value) largest = {value, source};
  if (source == 1 || value < smallest.value) smallest = {value, source};
}

}  // namespace

std::optional<std::string> MissingLoadCase(const frame::Combination& combination, int loadCases) {
  for (const frame::CombinationTerm& t : combination.terms)
    if (t.loadCase < 1 || t.loadCase > loadCases) return "нет нагружения " + std::to_string(t.loadCase);
  return std::nullopt;
}

CaseResults CombinedResults(const std::vector<CaseResults>& cases, const frame::Combination& combination) {
  // The first case sets the sizes, so cases must not be empty and the others must be as long. The
  // residual is not combined and keeps its default 0.
  const CaseResults& first = cases.front();
  CaseResults sum;
  sum.displacement.assign(first.displacement.size(), 0);
  sum.reaction.assign(first.reaction.size(), 0);
  sum.barForces.assign(first.barForces.size(), {});
  for (const frame::CombinationTerm& t : combination.terms) {
    // Not range-checked here: MissingLoadCase must have passed first. A case named by two terms
    // counts with the sum of their factors.
    const CaseResults& c = cases[static_cast<std::size_t>(t.loadCase - 1)];
    AddScaled(sum.displacement, c.displacement, t.factor);
    AddScaled(sum.reaction, c.reaction, t.factor);
    for (std::size_t b = 0; b < sum.barForces.size(); ++b)
      for (std::size_t k = 0; k < 6; ++k) sum.barForces[b][k] += t.factor * c.barForces[b][k];
  }
  return sum;
}

bool CombineAll(const std::vector<CaseResults>& cases, const std::vector<frame::Combination>& combinations,
                std::vector<CaseResults>& results, std::string& error) {
  for (const frame::Combination& c : combinations)
    if (const std::optional<std::string> missing = MissingLoadCase(c, static_cast<int>(cases.size()))) {
      error = "сочетание " + text::Cp866ToUtf8(c.name) + ": " + *missing;
      return false;
    }
  // Built aside and moved in at the end, after all checks, so a false return leaves results as it
  // was.
  std::vector<CaseResults> combined;
  for (const frame::Combination& c : combinations) combined.push_back(CombinedResults(cases, c));
  results = std::move(combined);
  return true;
}

CaseResults TableResults(const frame::FrameModel& model, int loadCase) {
  const frame::LoadCase& c = model.loadCase(loadCase);
  CaseResults r;
  // Takes only the leading part of each table that the model uses. Widening to double does not
  // bring back digits lost in rounding.
  r.displacement.assign(c.displacement.begin(), c.displacement.begin() + model.Equations());
  r.reaction.assign(c.reaction.begin(), c.reaction.begin() + model.ns);
  r.barForces.reserve(static_cast<std::size_t>(model.nb));
  for (int b = 0; b < model.nb; ++b) {
    const frame::BarResult& f = c.barResults[static_cast<std::size_t>(b)];
    r.barForces.push_back({f.n, f.qy, f.qz, f.my, f.mz, f.mk});
  }
  return r;
}

std::array<double, 4> EndMoments(const std::array<double, 6>& f, double length) {
  // The given moments are at mid-span, and the shear changes them linearly toward the ends: Mz =
  // 10, Qy = 4 and length 6 give -2 at the start and 22 at the end. The result holds Mz at start
  // and end, then My at start and end.
  const double half = length / 2;
  return {f[4] - f[1] * half, f[4] + f[1] * half, f[3] - f[2] * half, f[3] + f[2] * half};
}

std::vector<double> BarLengths(const frame::FrameModel& model) {
  std::vector<double> lengths;
  const bool plane = model.variant().bar == frame::BarKind::PlaneWithHinges;
  for (int b = 1; b <= model.nb; ++b)
    lengths.push_back(static_cast<double>(plane ? PlaneBarGeometry(model, b).length : BarAxes(model, b).length));
  return lengths;
}

Envelope EnvelopeOf(const std::vector<const CaseResults*>& sets, const std::vector<double>& barLengths) {
  Envelope e;
  if (sets.empty()) return e;
  // The other sets must match the first one's sizes, and barLengths needs an entry for each bar.
  const CaseResults& first = *sets.front();
  for (EnvelopeSide* side : {&e.largest, &e.smallest}) {
    side->displacement.resize(first.displacement.size());
    side->reaction.resize(first.reaction.size());
    side->barForces.resize(first.barForces.size());
    side->endMoments.resize(first.barForces.size());
  }
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const CaseResults& r = *sets[s];
    const int source = static_cast<int>(s + 1);
    for (std::size_t i = 0; i < r.displacement.size(); ++i)
      Take(e.largest.displacement[i], e.smallest.displacement[i], r.displacement[i], source);
    for (std::size_t i = 0; i < r.reaction.size(); ++i)
      Take(e.largest.reaction[i], e.smallest.reaction[i], r.reaction[i], source);
    for (std::size_t b = 0; b < r.barForces.size(); ++b) {
      for (std::size_t k = 0; k < 6; ++k)
        Take(e.largest.barForces[b][k], e.smallest.barForces[b][k], r.barForces[b][k], source);
      // Computed within each set, because extreme moment and extreme shear may come from different
      // sets and together would give a moment that no set has.
      const std::array<double, 4> ends = EndMoments(r.barForces[b], barLengths[b]);
      for (std::size_t k = 0; k < 4; ++k) Take(e.largest.endMoments[b][k], e.smallest.endMoments[b][k], ends[k], source);
    }
  }
  return e;
}

std::vector<const CaseResults*> EnvelopeSets(const std::vector<CaseResults>& cases,
                                             const std::vector<CaseResults>& combinations) {
  // Points into both vectors, so they must outlive the list and not be resized. The order fixes
  // the source numbers: with 3 cases, set 4 is the first combination.
  std::vector<const CaseResults*> sets;
  for (const CaseResults& c : cases) sets.push_back(&c);
  for (const CaseResults& c : combinations) sets.push_back(&c);
  return sets;
}

}  // namespace solver
