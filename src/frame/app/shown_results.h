#pragma once
// A result set the window shows in place of the model's current load case (a combination, the
// envelope, a mode shape): built in memory with the values to show, never one of the model's
// cases. The scheme drawing, the scale fit and the results screens read it through ShownCase.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/model/frame_model.h"

namespace frame {

struct ShownResults {
  std::string title;  // what row 0 says is shown
  // Loads, displacements, reactions and bar results, sized as BlankCase sizes them.
  LoadCase values;
  // Drawn over `values` with its diagrams and deformed shape (the envelope's other extreme);
  // the screens show `values` only.
  std::optional<LoadCase> second;
  // By bar - 1, the bending moments at the ends of `values` (and of `second`) where they are not
  // those of its bar results (M -+ Q L / 2), as an envelope's extremes at each end: Mz at the
  // start and the end, My at the start and the end. Empty: from the bar results.
  std::vector<std::array<float, 4>> endMoments = {}, secondEndMoments = {};
};

// A case of zeros sized for the model's equations, bars and supports.
LoadCase BlankCase(const FrameModel& model);

// Whether a case built in memory has exactly one value for every equation, bar and support of
// the model (BlankCase's sizes): a new scheme or an edit that adds or deletes items leaves an
// older one behind, and the model's case is shown again.
bool FitsModel(const FrameModel& model, const LoadCase& c);

// The set shown, or the model's shown load case when none is chosen or it no longer fits.
const LoadCase& ShownCase(const FrameModel& model, const std::optional<ShownResults>& shown);
// The second set drawn, when the shown set has one that fits.
const LoadCase* SecondShownCase(const FrameModel& model, const std::optional<ShownResults>& shown);
// True when the model's own load case is shown, whose loads the screens may correct.
bool ShowsModelCase(const FrameModel& model, const std::optional<ShownResults>& shown);
// The bending moments at the ends of bar (Mz at the start and the end, My at the start and the
// end) in case c, which is the model's or one of the shown set's, of the given length.
std::array<double, 4> ShownEndMoments(const FrameModel& model, const std::optional<ShownResults>& shown,
                                      const LoadCase& c, int bar, double length);
// "Нагружение 2" for the model's case, else the set's title.
std::string ShownTitle(const FrameModel& model, const std::optional<ShownResults>& shown);

}  // namespace frame
