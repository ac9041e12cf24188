#include "frame/app/shown_results.h"

#include "base/code_page.h"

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

bool FitsModel(const FrameModel& model, const LoadCase& c) {
  const auto equations = static_cast<std::size_t>(model.Equations());
  const auto bars = static_cast<std::size_t>(model.nb), supports = static_cast<std::size_t>(model.ns);
  return c.load.size() == equations && c.displacement.size() == equations && c.barResults.size() == bars &&
         c.supportDisplacement.size() == supports && c.reaction.size() == supports;
}

bool ShowsModelCase(const FrameModel& model, const std::optional<ShownResults>& shown) {
  return !shown || !FitsModel(model, shown->values);
}

const LoadCase& ShownCase(const FrameModel& model, const std::optional<ShownResults>& shown) {
  if (ShowsModelCase(model, shown)) return model.loadCase(model.ShownLoadCase());
  return shown->values;
}

const LoadCase* SecondShownCase(const FrameModel& model, const std::optional<ShownResults>& shown) {
  if (ShowsModelCase(model, shown) || !shown->second || !FitsModel(model, *shown->second)) return nullptr;
  return &*shown->second;
}

std::string ShownTitle(const FrameModel& model, const std::optional<ShownResults>& shown) {
  if (ShowsModelCase(model, shown)) return std::string("Нагружение "_cp) + std::to_string(model.ShownLoadCase());
  return shown->title;
}

}  // namespace frame
