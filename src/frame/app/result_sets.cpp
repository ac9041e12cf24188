/*
 * Numbers the result sets and builds those that are not load cases of the model. The constructor
 * fixes the order and the titles; Built then takes a position in that order, forms a combination
 * or the envelope from the results in the tables, and turns it into a case that can be drawn like
 * the model's own. The positions hold only while the model's load cases and combinations stay as
 * they were, so an object must be made anew after a change to them.
 */
#include "frame/app/result_sets.h"

#include "base/code_page.h"
#include "solver/combination_results.h"

namespace frame {
namespace {

float Rounded(double value) { return static_cast<float>(value); }

// One side of the envelope as a case of its values.
LoadCase CaseOf(const FrameModel& model, const solver::EnvelopeSide& side) {
  // Only the value of each extreme is kept, which lets the envelope go through the same conversion
  // as an ordinary set of results.
  solver::CaseResults r;
  for (const solver::Extreme& e : side.displacement) r.displacement.push_back(e.value);
  for (const solver::Extreme& e : side.reaction) r.reaction.push_back(e.value);
  for (const auto& bar : side.barForces) {
    std::array<double, 6>& f = r.barForces.emplace_back();
    for (std::size_t k = 0; k < 6; ++k) f[k] = bar[k].value;
  }
  return CaseOf(model, r);
}

// The extremes of the moments at the bars' ends, as drawn.
std::vector<std::array<float, 4>> EndMomentsOf(const solver::EnvelopeSide& side) {
  std::vector<std::array<float, 4>> ends;
  for (const auto& bar : side.endMoments)
    ends.push_back({Rounded(bar[0].value), Rounded(bar[1].value), Rounded(bar[2].value), Rounded(bar[3].value)});
  return ends;
}

// The results stand in the order of the load cases, number 1 at index 0.
std::vector<solver::CaseResults> TableCases(const FrameModel& model) {
  std::vector<solver::CaseResults> cases;
  for (int c = 1; c <= model.nlc; ++c) cases.push_back(solver::TableResults(model, c));
  return cases;
}

}  // namespace

// The blank case sets the sizes, so the results must hold at least as many displacements,
// reactions and bars as the model needs. What the loops don't fill stays as BlankCase made it.
LoadCase CaseOf(const FrameModel& model, const solver::CaseResults& r) {
  LoadCase c = BlankCase(model);
  for (std::size_t i = 0; i < c.displacement.size(); ++i) c.displacement[i] = Rounded(r.displacement[i]);
  for (std::size_t i = 0; i < c.reaction.size(); ++i) c.reaction[i] = Rounded(r.reaction[i]);
  for (std::size_t b = 0; b < c.barResults.size(); ++b) {
    const auto& f = r.barForces[b];
    c.barResults[b] = {Rounded(f[0]), Rounded(f[1]), Rounded(f[2]), Rounded(f[3]), Rounded(f[4]), Rounded(f[5])};
  }
  return c;
}

ResultSets::ResultSets(const FrameModel& model) : model_(model) {
  for (int c = 1; c <= model.nlc; ++c) titles_.push_back(std::string("Нагружение "_cp) + std::to_string(c));
  for (std::size_t j = 0; j < model.combinations.size(); ++j) {
    // A combination naming an absent load case gets no position. If the second of three is such a
    // one, combinations_ holds 0 and 2, and position NLC + 1 means the model's third combination.
    if (solver::MissingLoadCase(model.combinations[j], model.nlc)) continue;
    combinations_.push_back(static_cast<int>(j));
    titles_.push_back(std::string("Сочетание "_cp) + model.combinations[j].name);
  }
  if (titles_.size() >= 2) {
    titles_.push_back(std::string("Огибающая, наибольшие"_cp));
    titles_.push_back(std::string("Огибающая, наименьшие"_cp));
  }
}

// With three load cases, positions 0 to 2 give 1 to 3, and position 3 gives 0.
int ResultSets::LoadCase(int position) const { return position < model_.nlc ? position + 1 : 0; }

ShownResults ResultSets::Built(int position) const {
  const std::vector<solver::CaseResults> cases = TableCases(model_);
  const auto combination = [&](int j) -> const Combination& {
    return model_.combinations[static_cast<std::size_t>(combinations_[static_cast<std::size_t>(j)])];
  };
  // The position must be at least NLC, since a load case's position would make this index
  // negative.
  const int j = position - model_.nlc;
  if (j < static_cast<int>(combinations_.size())) {
    const Combination& c = combination(j);
    ShownResults shown{Title(position), CaseOf(model_, solver::CombinedResults(cases, c)), std::nullopt};
    // The loads and prescribed displacements combine as the results do.
    const auto combine = [&](std::vector<float>& shownValues, std::vector<float> frame::LoadCase::*values) {
      for (std::size_t i = 0; i < shownValues.size(); ++i) {
        // Summed in double and rounded once at the end: factors 1.35 and 1.5 on loads 10 and 4
        // give 19.5.
        double sum = 0;
        for (const CombinationTerm& t : c.terms) sum += t.factor * (model_.loadCase(t.loadCase).*values)[i];
        shownValues[i] = Rounded(sum);
      }
    };
    combine(shown.values.load, &frame::LoadCase::load);
    combine(shown.values.supportDisplacement, &frame::LoadCase::supportDisplacement);
    return shown;
  }
  // The envelope takes in the formed combinations as well as the single load cases.
  std::vector<solver::CaseResults> combined;
  for (std::size_t k = 0; k < combinations_.size(); ++k)
    combined.push_back(solver::CombinedResults(cases, combination(static_cast<int>(k))));
  const solver::Envelope e = solver::EnvelopeOf(solver::EnvelopeSets(cases, combined), solver::BarLengths(model_));
  // The envelope holds the last two positions: of six sets, 4 is the largest and 5 the smallest.
  // Each is returned with the opposite side as its second case, and with the end moments of both.
  const bool largest = position == Count() - 2;
  const solver::EnvelopeSide &shown = largest ? e.largest : e.smallest, &other = largest ? e.smallest : e.largest;
  return {Title(position), CaseOf(model_, shown), CaseOf(model_, other), EndMomentsOf(shown), EndMomentsOf(other)};
}

}  // namespace frame
