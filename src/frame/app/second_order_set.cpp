/*
 * Turns the result set on screen into one factor per load case, and later wraps the second-order
 * results in a set that carries the same loads. The position chosen first is what the second step
 * uses to find those loads again.
 */
#include "frame/app/second_order_set.h"

#include <algorithm>

#include "base/code_page.h"
#include "frame/app/result_sets.h"

namespace frame {

SecondOrderSet ChooseSecondOrderSet(const FrameModel& model, const std::optional<ShownResults>& shown) {
  SecondOrderSet set{model.ShownLoadCase() - 1, std::vector<double>(static_cast<std::size_t>(model.nlc), 0)};
  const std::string title = ShownTitle(model, shown);
  const ResultSets sets(model);
  // A combination is recognised by its title, searched among the positions after the load cases.
  for (const Combination& c : model.combinations)
    if (std::string("Сочетание "_cp) + c.name == title)
      for (int p = model.nlc; p < sets.Count(); ++p)
        if (sets.Title(p) == title) {
          set.position = p;
          // Terms add up: load case 2 listed with 1.0 and 0.5 gives factors[1] = 1.5.
          for (const CombinationTerm& t : c.terms) set.factors[static_cast<std::size_t>(t.loadCase - 1)] += t.factor;
          return set;
        }
  // Without a matching combination the shown load case is taken alone, with factor 1.
  set.factors[static_cast<std::size_t>(set.position)] = 1;
  return set;
}

ShownResults SecondOrderShown(const FrameModel& model, const SecondOrderSet& set, const solver::CaseResults& r) {
  const ResultSets sets(model);
  const int c = sets.LoadCase(set.position);
  const LoadCase base = c > 0 ? model.loadCase(c) : sets.Built(set.position).values;
  ShownResults shown{std::string("2-й порядок: "_cp) + sets.Title(set.position), CaseOf(model, r), std::nullopt};
  // The model's own tables are longer than its counts.
  std::copy_n(base.load.begin(), shown.values.load.size(), shown.values.load.begin());
  std::copy_n(base.supportDisplacement.begin(), shown.values.supportDisplacement.size(),
              shown.values.supportDisplacement.begin());
  return shown;
}

}  // namespace frame
