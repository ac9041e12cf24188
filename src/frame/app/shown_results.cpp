/*
 * Decides whether the screens read the model's own load case or a set built in memory, and
 * supplies its values, title and end moments. The choice rests on comparing the set's sizes with
 * the model's present counts, made anew on each call, so a set left behind by an edit is passed
 * over without being deleted.
 */
#include "frame/app/shown_results.h"

#include "base/code_page.h"
#include "solver/combination_results.h"

namespace frame {

LoadCase BlankCase(const FrameModel& model) {
  LoadCase c;
  const auto equations = static_cast<std::size_t>(model.Equations());
  c.load.assign(equations, 0);
  c.displacement.assign(equations, 0);
  c.barResults.assign(static_cast<std::size_t>(model.nb), BarResult{});
  c.supportDisplacement.assign(static_cast<std::size_t>(model.ns), 0);
  c.reaction.assign(static_cast<std::size_t>(model.ns), 0);
  return c;
}

// Only sizes are compared: moving a node keeps a set fitting, while adding a bar does not.
bool FitsModel(const FrameModel& model, const LoadCase& c) {
  const auto equations = static_cast<std::size_t>(model.Equations());
  const auto bars = static_cast<std::size_t>(model.nb), supports = static_cast<std::size_t>(model.ns);
  return c.load.size() == equations && c.displacement.size() == equations && c.barResults.size() == bars &&
         c.supportDisplacement.size() == supports && c.reaction.size() == supports;
}

bool ShowsModelCase(const FrameModel& model, const std::optional<ShownResults>& shown) {
  return !shown || !FitsModel(model, shown->values);
}

// The result refers into the model or into `shown`, so it must not outlive either of them.
const LoadCase& ShownCase(const FrameModel& model, const std::optional<ShownResults>& shown) {
  if (ShowsModelCase(model, shown)) return model.loadCase(model.ShownLoadCase());
  return shown->values;
}

const LoadCase* SecondShownCase(const FrameModel& model, const std::optional<ShownResults>& shown) {
  // The first set must fit as well, so a second one is never drawn over the model's own case.
  if (ShowsModelCase(model, shown) || !shown->second || !FitsModel(model, *shown->second)) return nullptr;
  return &*shown->second;
}

std::array<double, 4> ShownEndMoments(const FrameModel& model, const std::optional<ShownResults>& shown,
                                      const LoadCase& c, int bar, double length) {
  const auto index = static_cast<std::size_t>(bar - 1);
  const std::vector<std::array<float, 4>>* ends = nullptr;
  // The set is recognised by address, so `c` must be the reference ShownCase or SecondShownCase
  // gave; a copy would fall through to the bar results.
  if (shown && &c == &shown->values) ends = &shown->endMoments;
  if (shown && shown->second && &c == &*shown->second) ends = &shown->secondEndMoments;
  // Stored moments count only with one entry per bar, which also sends an empty table to the
  // calculation below.
  if (ends && ends->size() == static_cast<std::size_t>(model.nb)) {
    const std::array<float, 4>& m = (*ends)[index];
    return {m[0], m[1], m[2], m[3]};
  }
  const BarResult& r = c.barResults[index];
  return solver::EndMoments({r.n, r.qy, r.qz, r.my, r.mz, r.mk}, length);
}

std::string ShownTitle(const FrameModel& model, const std::optional<ShownResults>& shown) {
  if (ShowsModelCase(model, shown)) return std::string("Нагружение "_cp) + std::to_string(model.ShownLoadCase());
  return shown->title;
}

}  // namespace frame
